#pragma once

namespace vf {

// SDL with its image and font libraries, started for the lifetime of this object. Everything
// made through them must be gone before it is.
class SdlLibraries {
  public:
    // Throws std::runtime_error with SDL's reason when the video system cannot start.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace vf
