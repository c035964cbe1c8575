#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "platform/replay/ReplayPlayer.h"

namespace vf::replay {

// A past run played again on screen, with a bar to follow it by: 1x or 4x, pause and resume,
// stop. It plays in a game of its own, as the replay tool does: a scratch data folder (removed
// when the watch ends) and no network, so nothing the player owns can be written by it, whatever
// the replayed run does (its save, its record, unlocks, settings, a score, a replay). Guarding
// each of those writes in the player's own game instead would leave every future write to be
// remembered.
class ReplayWatch {
  public:
    static constexpr const char* ControlsName = "WatchControls";

    // Null, with the reason, when the bytes are not a replay.
    static std::unique_ptr<ReplayWatch> Start(std::span<const std::uint8_t> bytes,
                                              std::string* error);
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // Real time made this many frames of the fixed step due: plays as many of the run's (four
    // times as many at 4x), unless paused or over.
    void PlayFrames(int due);

    // The replayed game's engine, and the scene it shows.
    engine::Engine& GetEngine() { return run_->Session().GetEngine(); }
    engine::Scene* Shown() { return GetEngine().CurrentScene(); }
    // The bar, drawn over the shown scene; the player's input goes to it alone.
    engine::Scene& Controls() { return *controls_; }

    int Speed() const { return speed_; }
    bool Paused() const { return paused_; }
    // The player asked to stop watching.
    bool Stopped() const { return stopped_; }

    void ToggleSpeed();
    void TogglePause();
    void Stop() { stopped_ = true; }

  private:
    ReplayWatch(Replay replay);
    void BuildControls();
    void ShowStatus();

    ScratchFolder folder_;
    std::unique_ptr<ReplayRun> run_;
    std::unique_ptr<engine::Scene> controls_;
    std::unique_ptr<engine::Buttons> buttons_;
    int speed_ = 1;
    bool paused_ = false;
    bool stopped_ = false;
};

}  // namespace vf::replay
