#pragma once
#include <SDL.h>

#include <memory>

#include "engine/time/FixedSteps.h"
#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/session/GameSession.h"

namespace vf {

namespace replay {
class ReplayWatch;
}

class SceneDrawer;
class SdlPictures;
class SdlText;
class SdlWindow;
struct SdlGameOptions;

class SdlFrontend;

// Real time since the previous call, within the longest frame the game accepts.
engine::Micros RealElapsed(Uint64& previous);
// Steps the game by the fixed steps the real time since the previous call made due.
void StepRealTime(SdlFrontend& frontend, engine::FixedSteps& steps, Uint64& previous);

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
    // The past run being watched, or null.
    replay::ReplayWatch* Watching() { return watch_.get(); }

    // Steps the game by this many fixed steps, or the run being watched instead of it; a replay
    // the player asked to watch starts after them.
    void Step(int due);
    // Hands the frame's events on; false once the player has asked to leave.
    bool PollEvents();
    // Draws the frame when it would differ from the one on screen, or when it must; whether
    // it did.
    bool ShowFrame(bool mustDraw);

  private:
    // Events that leave the drawn picture stale whatever the scene holds.
    void NoteWindowEvent(const SDL_Event& event);
    void DrawFrame();
    void StartWatching();
    Letterbox WatchLetterbox() const;

    SdlLibraries libraries_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlPictures> pictures_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SceneDrawer> drawer_;
    SdlInput input_;
    RedrawGate gate_;
    // Whose text size the text drawn now follows: the watched game's own, the player's for the
    // bar over it.
    const engine::Engine* textFrom_ = nullptr;
    // Last, so it goes first: the watched game's world stands in for the player's until then.
    std::unique_ptr<replay::ReplayWatch> watch_;
};

}  // namespace vf
