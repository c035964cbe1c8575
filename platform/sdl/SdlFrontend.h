#pragma once
#include <SDL.h>

#include <memory>

#include "engine/time/FixedSteps.h"
#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/session/GameSession.h"

namespace vf {

class SceneDrawer;
class SdlPictures;
class SdlText;
class SdlWindow;
struct SdlGameOptions;

// Real time since the previous call, within the longest frame the game accepts.
engine::Micros RealElapsed(Uint64& previous);
// Steps the game by the fixed steps the real time since the previous call made due.
void StepRealTime(engine::Engine& engine, engine::FixedSteps& steps, Uint64& previous);

// The running game with its window: the libraries, the session, drawing and input, built in
// that order and taken down in reverse. The frame loops (the desktop's own, the browser's) work
// through it.
class SdlFrontend {
  public:
    // Takes the session options and the scripted start from the options.
    explicit SdlFrontend(SdlGameOptions& options);
    ~SdlFrontend();
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    GameSession& Session() { return *session_; }
    engine::Engine& GetEngine() { return session_->GetEngine(); }
    SdlWindow& Window() { return *window_; }

    // Hands the frame's events on; false once the player has asked to leave.
    bool PollEvents();
    // Draws the frame when it would differ from the one on screen, or when it must; whether
    // it did.
    bool ShowFrame(bool mustDraw);

  private:
    // Events that leave the drawn picture stale whatever the scene holds.
    void NoteWindowEvent(const SDL_Event& event);
    void DrawFrame();

    SdlLibraries libraries_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlPictures> pictures_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SceneDrawer> drawer_;
    SdlInput input_;
    RedrawGate gate_;
};

}  // namespace vf
