#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/sdl/Letterbox.h"
#include "platform/session/GameSession.h"

namespace vf {

class SdlFrontend;

// What the windowed game is asked to do from its command line.
struct SdlGameOptions {
    SessionOptions session;
    // Write the last frame here, then stop.
    std::optional<std::filesystem::path> screenshot;
    // Run exactly this many frames at the fixed step, then stop.
    std::optional<int> frames;
    // How the screen is scaled into the window: the page fills the phone.
    Letterbox::Scaling scaling = Letterbox::Scaling::WholeSteps;
    // Runs once the session exists, before the first frame (a scripted start).
    std::function<void(GameSession&)> prepare;
    // Takes over the frames from the built game (the browser's main loop) and answers the exit
    // code; without it the game runs its own loop until it is done.
    std::function<int(std::unique_ptr<SdlFrontend>)> frameLoop;
};

// The game in a window: the session, a frame loop on real time (or on the fixed step when a
// number of frames is given), drawing, input and screenshots.
class SdlGame {
  public:
    explicit SdlGame(SdlGameOptions options) : options_(std::move(options)) {}

    // Runs until the player quits or the frames are done; the process's exit code.
    int Run();

  private:
    SdlGameOptions options_;
};

}  // namespace vf
