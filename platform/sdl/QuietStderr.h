#pragma once

namespace vf {

// While it lives, whatever the process writes to its error stream is dropped. Sound libraries
// print screens of complaints on a machine without a sound card before failing; the game then
// says so itself in one line.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    // The stream's own descriptor, kept aside; -1 when it could not be.
    int saved_;
};

}  // namespace vf
