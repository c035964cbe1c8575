#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace art {

// One sound written by WriteSoundFiles: its name in the asset index, its file relative to the
// assets folder, and its length.
struct WrittenSound {
    std::string name;
    std::string file;
    double seconds = 0;
};

// Renders every sound effect of the asset table and every song ("Music/NAME") and writes each
// as a WAV file under root/sounds, in table order. The same code composes them for the native
// build's assets and in the page at its start, so both play the same samples. Returns what was
// written, or empty with the error when a file cannot be written.
std::vector<WrittenSound> WriteSoundFiles(const std::filesystem::path& root, std::string* error);

}  // namespace art
