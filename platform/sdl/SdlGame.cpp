#include "platform/sdl/SdlGame.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"

namespace vf {

namespace {

constexpr int ScreenshotFrames = 30;
// A long stall (a dragged window, a breakpoint) must not make the game leap ahead.
constexpr engine::Micros LongestFrame = 100'000;
// Without a display that paces presenting, frames are spaced to about sixty a second.
constexpr Uint32 PacedFrameMillis = 16;

// The parts of the running game that the loop works with.
struct Frontend {
    engine::Engine& engine;
    SdlWindow& window;
    SceneDrawer& drawer;
    SdlInput& input;
    RedrawGate gate;
};

// Events that leave the drawn picture stale whatever the scene holds.
void NoteWindowEvent(Frontend& frontend, const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        frontend.gate.Invalidate();
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        frontend.drawer.Forget();
        frontend.gate.Invalidate();
    }
}

// Keyboard text for a scene with a text field; the on-screen keyboard shows while it has one.
void TypeInto(engine::Scene& scene, const SDL_Event& event) {
    const bool wanted = scene.WantsText();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (!wanted) {
        return;
    }
    if (event.type == SDL_TEXTINPUT) {
        scene.TextTyped(event.text.text);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
        scene.BackspacePressed();
    }
}

// Hands the frame's events on; false once the player has asked to leave.
bool PollEvents(Frontend& frontend) {
    const Letterbox letterbox = frontend.window.CurrentLetterbox();
    engine::Int2 windowSize;
    SDL_GetWindowSize(frontend.window.Window(), &windowSize.x, &windowSize.y);
    SDL_Event event;
    bool keepGoing = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_KEYDOWN &&
             (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))) {
            keepGoing = false;
            continue;
        }
        NoteWindowEvent(frontend, event);
        if (engine::Scene* scene = frontend.engine.CurrentScene()) {
            TypeInto(*scene, event);
            frontend.input.Handle(event, scene->Input(), frontend.engine.Now(), letterbox,
                                  windowSize);
        }
    }
    return keepGoing;
}

void DrawFrame(Frontend& frontend) {
    SDL_Renderer* renderer = frontend.window.Renderer();
    if (engine::Scene* scene = frontend.engine.CurrentScene()) {
        frontend.drawer.Draw(*scene, frontend.window.CurrentLetterbox());
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

// Real time since the previous call, within the longest frame the game accepts.
engine::Micros RealElapsed(Uint64& previous) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - previous) / static_cast<double>(SDL_GetPerformanceFrequency());
    previous = now;
    return std::clamp<engine::Micros>(engine::ToMicros(seconds), 1, LongestFrame);
}

// Saves the frame drawn last; the exit code.
int WriteScreenshot(const SdlWindow& window, const std::filesystem::path& file) {
    std::string error;
    if (!SaveScreenshot(window.Renderer(), file, &error)) {
        std::cerr << "Screenshot failed: " << error << '\n';
        return 1;
    }
    return 0;
}

// Draws and shows the frame when it would differ from the one on screen; whether it did.
bool ShowFrame(Frontend& frontend, bool mustDraw) {
    if (!frontend.gate.NeedsDrawing(frontend.engine.CurrentScene()) && !mustDraw) {
        return false;
    }
    DrawFrame(frontend);
    return true;
}

// Sleeps out the rest of a frame's time, waking at once when an event arrives.
void IdleUntilNextFrame(Uint32 frameStart) {
    const Uint32 spent = SDL_GetTicks() - frameStart;
    if (spent < PacedFrameMillis) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(PacedFrameMillis - spent));
    }
}

// The frame loop: events, one step of game time, drawing when something changed; the exit code.
int RunFrames(Frontend& frontend, const SdlGameOptions& options) {
    const bool fixedFrames = options.frames || options.screenshot;
    const int frames = options.frames.value_or(ScreenshotFrames);
    Uint64 previous = SDL_GetPerformanceCounter();
    for (int frame = 1; !fixedFrames || frame <= frames; ++frame) {
        const Uint32 frameStart = SDL_GetTicks();
        if (!PollEvents(frontend)) {
            break;
        }
        frontend.engine.Step(fixedFrames ? engine::FixedStep : RealElapsed(previous));
        if (frontend.engine.QuitRequested()) {
            break;
        }
        const bool lastShot = options.screenshot && frame == frames;
        const bool drawn = ShowFrame(frontend, lastShot);
        if (lastShot) {
            return WriteScreenshot(frontend.window, *options.screenshot);
        }
        if (drawn) {
            SDL_RenderPresent(frontend.window.Renderer());
        }
        // A synchronised present has waited for the display already.
        if (!fixedFrames && (!drawn || !frontend.window.Synchronised())) {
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
        SdlLibraries libraries;
        auto audio = std::make_unique<SdlAudio>();
        const bool audible = audio->Open();
        SdlAudio& speakers = *audio;
        options_.session.audio = std::move(audio);
        GameSession session(std::move(options_.session));
        engine::Engine& engine = session.GetEngine();
        // The catalogue exists only once the engine does; the title screen plays no music.
        speakers.Attach(engine.Assets());
        if (!audible) {
            engine.GetLog().Warning("No sound device; the game plays silently.");
        }
        if (options_.prepare) {
            options_.prepare(session);
        }
        SdlWindow window(engine.GetScreen(), options_.screenshot.has_value());
        SdlPictures pictures(window.Renderer(), engine.Assets(), engine.GetLog());
        SdlText text(window.Renderer(), pictures, engine.GetLog());
        text.FollowScale([&engine] { return engine.TextScale(); });
        SceneDrawer drawer(window.Renderer(), pictures, text);
        SdlInput input;
        Frontend frontend{engine, window, drawer, input, RedrawGate{}};
        return RunFrames(frontend, options_);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

}  // namespace vf
