#include "platform/sdl/SdlGame.h"

#include <SDL.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlWindow.h"

namespace vf {

namespace {

constexpr int ScreenshotFrames = 30;
// Without a display that paces presenting, frames are spaced to about sixty a second.
constexpr Uint32 PacedFrameMillis = 16;

// Saves the frame drawn last; the exit code.
int WriteScreenshot(const SdlWindow& window, const std::filesystem::path& file) {
    std::string error;
    if (!SaveScreenshot(window.Renderer(), file, &error)) {
        std::cerr << "Screenshot failed: " << error << '\n';
        return 1;
    }
    return 0;
}

// Sleeps out the rest of a frame's time, waking at once when an event arrives.
void IdleUntilNextFrame(Uint32 frameStart) {
    const Uint32 spent = SDL_GetTicks() - frameStart;
    if (spent < PacedFrameMillis) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(PacedFrameMillis - spent));
    }
}

// The frame loop: events, the fixed steps of game time that real time made due, drawing when
// something changed; the exit code.
int RunFrames(SdlFrontend& frontend, const SdlGameOptions& options) {
    const bool fixedFrames = options.frames || options.screenshot;
    const int frames = options.frames.value_or(ScreenshotFrames);
    Uint64 previous = SDL_GetPerformanceCounter();
    engine::FixedSteps steps;
    for (int frame = 1; !fixedFrames || frame <= frames; ++frame) {
        const Uint32 frameStart = SDL_GetTicks();
        if (!frontend.PollEvents()) {
            break;
        }
        if (fixedFrames) {
            frontend.Step(1);
        } else {
            StepRealTime(frontend, steps, previous);
        }
        if (frontend.GetEngine().QuitRequested()) {
            break;
        }
        const bool lastShot = options.screenshot && frame == frames;
        const bool drawn = frontend.ShowFrame(lastShot);
        if (lastShot) {
            return WriteScreenshot(frontend.Window(), *options.screenshot);
        }
        if (drawn) {
            SDL_RenderPresent(frontend.Window().Renderer());
        }
        // A synchronised present has waited for the display already.
        if (!fixedFrames && (!drawn || !frontend.Window().Synchronised())) {
            IdleUntilNextFrame(frameStart);
        }
    }
    if (options.screenshot) {
        std::cerr << "The game stopped before its screenshot was taken.\n";
        return 1;
    }
    return 0;
}

}  // namespace

int SdlGame::Run() {
    try {
        auto frontend = std::make_unique<SdlFrontend>(options_);
        if (options_.frameLoop) {
            return options_.frameLoop(std::move(frontend));
        }
        return RunFrames(*frontend, options_);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

}  // namespace vf
