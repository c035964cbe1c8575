#include "platform/sdl/SdlFrontend.h"

#include <algorithm>

#include "platform/replay/ReplayWatch.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGame.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"
#include "replay/WatchRequest.h"

namespace vf {

namespace {

// A long stall (a dragged window, a breakpoint, a hidden tab) must not make the game leap ahead.
constexpr engine::Micros LongestFrame = 100'000;

// Keyboard text for a scene with a text field; the on-screen keyboard shows while it has one.
// The page lays a real text field over the scene's instead, which phones type into.
void TypeInto(engine::Scene& scene, const SDL_Event& event) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(scene);
    static_cast<void>(event);
#else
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
#endif
}

}  // namespace

engine::Micros RealElapsed(Uint64& previous) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - previous) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moves on even when the result is clamped, so time beyond the limit is dropped, not made up
    // later: three seconds count as 100,000 microseconds. The result is at least 1.
    previous = now;
    return std::clamp<engine::Micros>(engine::ToMicros(seconds), 1, LongestFrame);
}

void StepRealTime(SdlFrontend& frontend, engine::FixedSteps& steps, Uint64& previous) {
    frontend.Step(steps.Take(RealElapsed(previous)));
}

SdlFrontend::SdlFrontend(SdlGameOptions& options) {
    auto audio = std::make_unique<SdlAudio>();
    const bool audible = audio->Open();
    SdlAudio& speakers = *audio;
    options.session.audio = std::move(audio);
    session_ = std::make_unique<GameSession>(std::move(options.session));
    engine::Engine& engine = session_->GetEngine();
    // The catalogue exists only once the engine does; the title screen plays no music.
    speakers.Attach(engine.Assets());
    if (!audible) {
        engine.GetLog().Warning("No sound device; the game plays silently.");
    }
    if (options.prepare) {
        options.prepare(*session_);
    }
    window_ = std::make_unique<SdlWindow>(engine.GetScreen(), options.screenshot.has_value(),
                                          options.scaling);
    pictures_ =
        std::make_unique<SdlPictures>(window_->Renderer(), engine.Assets(), engine.GetLog());
    text_ = std::make_unique<SdlText>(window_->Renderer(), *pictures_, engine.GetLog());
    textFrom_ = &engine;
    text_->FollowScale([this] { return textFrom_->TextScale(); });
    drawer_ = std::make_unique<SceneDrawer>(window_->Renderer(), *pictures_, *text_);
}

SdlFrontend::~SdlFrontend() = default;

void SdlFrontend::Step(int due) {
    if (watch_) {
        watch_->PlayFrames(due);
        if (watch_->Stopped()) {
            // Back to the history as it was left: the player's game did not move meanwhile.
            watch_.reset();
            gate_.Invalidate();
        }
        return;
    }
    engine::Engine& engine = GetEngine();
    for (; due > 0; --due) {
        engine.Step(engine::FixedStep);
    }
    StartWatching();
}

void SdlFrontend::StartWatching() {
    auto asked = replay::WatchRequest::Current().Take();
    if (!asked) {
        return;
    }
    std::string error;
    watch_ = replay::ReplayWatch::Start(*asked, &error);
    if (!watch_) {
        GetEngine().GetLog().Warning("The replay cannot be watched: " + error);
    }
    gate_.Invalidate();
}

Letterbox SdlFrontend::WatchLetterbox() const {
    return window_->LetterboxFor(watch_->GetEngine().GetScreen());
}

void SdlFrontend::NoteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        gate_.Invalidate();
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // Cached drawings live in render targets whose contents are lost on a reset, so they go
        // before the next frame is drawn.
        drawer_->Forget();
        gate_.Invalidate();
    }
}

bool SdlFrontend::PollEvents() {
    const Letterbox letterbox = watch_ ? WatchLetterbox() : window_->CurrentLetterbox();
    engine::Int2 windowSize;
    SDL_GetWindowSize(window_->Window(), &windowSize.x, &windowSize.y);
    engine::Engine& engine = GetEngine();
    SDL_Event event;
    bool keepGoing = true;
    while (SDL_PollEvent(&event)) {
        const bool back = event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_ESCAPE ||
                                                        event.key.keysym.sym == SDLK_AC_BACK);
        if (back && watch_) {
            // Back stops watching, as the bar's Stop does.
            watch_->Stop();
            continue;
        }
        if (event.type == SDL_QUIT || back) {
            keepGoing = false;
            continue;
        }
        NoteWindowEvent(event);
        if (watch_) {
            // Only the bar takes the player's input: the watched run plays its own.
            input_.Handle(event, watch_->Controls().Input(), watch_->GetEngine().Now(), letterbox,
                          windowSize);
        } else if (engine::Scene* scene = engine.CurrentScene()) {
            TypeInto(*scene, event);
            input_.Handle(event, scene->Input(), engine.Now(), letterbox, windowSize);
        }
    }
    return keepGoing;
}

void SdlFrontend::DrawFrame() {
    SDL_Renderer* renderer = window_->Renderer();
    if (watch_ && watch_->Shown()) {
        const Letterbox letterbox = WatchLetterbox();
        textFrom_ = &watch_->GetEngine();
        drawer_->Draw(*watch_->Shown(), letterbox);
        textFrom_ = &GetEngine();
        drawer_->DrawOver(watch_->Controls(), letterbox);
        return;
    }
    if (engine::Scene* scene = GetEngine().CurrentScene()) {
        drawer_->Draw(*scene, window_->CurrentLetterbox());
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

bool SdlFrontend::ShowFrame(bool mustDraw) {
    // A watched run changes nearly every frame; it is drawn each time.
    if (!watch_ && !gate_.NeedsDrawing(GetEngine().CurrentScene()) && !mustDraw) {
        return false;
    }
    DrawFrame();
    return true;
}

}  // namespace vf
