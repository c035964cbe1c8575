#include "platform/sdl/SdlFrontend.h"

#include <algorithm>

#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGame.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"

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
    previous = now;
    return std::clamp<engine::Micros>(engine::ToMicros(seconds), 1, LongestFrame);
}

void StepRealTime(engine::Engine& engine, engine::FixedSteps& steps, Uint64& previous) {
    for (int due = steps.Take(RealElapsed(previous)); due > 0; --due) {
        engine.Step(engine::FixedStep);
    }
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
    text_->FollowScale([&engine] { return engine.TextScale(); });
    drawer_ = std::make_unique<SceneDrawer>(window_->Renderer(), *pictures_, *text_);
}

SdlFrontend::~SdlFrontend() = default;

void SdlFrontend::NoteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        gate_.Invalidate();
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        drawer_->Forget();
        gate_.Invalidate();
    }
}

bool SdlFrontend::PollEvents() {
    const Letterbox letterbox = window_->CurrentLetterbox();
    engine::Int2 windowSize;
    SDL_GetWindowSize(window_->Window(), &windowSize.x, &windowSize.y);
    engine::Engine& engine = GetEngine();
    SDL_Event event;
    bool keepGoing = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_KEYDOWN &&
             (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))) {
            keepGoing = false;
            continue;
        }
        NoteWindowEvent(event);
        if (engine::Scene* scene = engine.CurrentScene()) {
            TypeInto(*scene, event);
            input_.Handle(event, scene->Input(), engine.Now(), letterbox, windowSize);
        }
    }
    return keepGoing;
}

void SdlFrontend::DrawFrame() {
    SDL_Renderer* renderer = window_->Renderer();
    if (engine::Scene* scene = GetEngine().CurrentScene()) {
        drawer_->Draw(*scene, window_->CurrentLetterbox());
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

bool SdlFrontend::ShowFrame(bool mustDraw) {
    if (!gate_.NeedsDrawing(GetEngine().CurrentScene()) && !mustDraw) {
        return false;
    }
    DrawFrame();
    return true;
}

}  // namespace vf
