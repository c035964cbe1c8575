#pragma once
#include <memory>

#include "engine/scene/Scene.h"
#include "run/FloorHost.h"

namespace vf {

class CameraController;
class CardManager;
class FloorDialogs;
class FloorMenu;
class FloorScreen;
class LevelController;
class LevelStateManager;
class LightingManager;
class PlayerCharacterController;
namespace replay {
class ReplayRecorder;
}

// The scene "Floor", in which a run is played: exploring and battles share it. Starting it starts
// a new run from the menus' run settings, or continues the saved one.
class FloorScene final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "Floor";

    explicit FloorScene(engine::Engine& engine);
    ~FloorScene() override;

    void Start() override;
    void Update() override;

    LevelStateManager& Level() { return *level_; }
    LightingManager& Lighting() { return *lighting_; }
    CameraController& Camera() { return *camera_; }
    CardManager& Battle() { return *battle_; }
    FloorScreen& Screen() { return *screen_; }
    PlayerCharacterController& Hero() { return *hero_; }
    FloorDialogs& Dialogs() { return *dialogs_; }
    // Gives the floor its settings menu, which the settings icon opens.
    void SetSettingsMenu(std::unique_ptr<FloorMenu> menu);
    FloorMenu* SettingsMenu() const { return settings_.get(); }
    // Gives the floor the request to rate the game, asked on arrival on the fourth floor.
    void SetRatingRequest(std::unique_ptr<FloorMenu> request);
    FloorMenu* RatingRequest() const { return rating_.get(); }

  private:
    // The run ended: its replay goes into the history with its record.
    void FinishRecording(replay::ReplayRecorder& recorder);

    std::unique_ptr<FloorScreen> screen_;
    std::unique_ptr<LevelStateManager> level_;
    std::unique_ptr<LightingManager> lighting_;
    std::unique_ptr<CameraController> camera_;
    std::unique_ptr<CardManager> battle_;
    std::unique_ptr<FloorDialogs> dialogs_;
    std::unique_ptr<PlayerCharacterController> hero_;
    std::unique_ptr<LevelController> levelLabel_;
    std::unique_ptr<FloorHost> host_;
    std::unique_ptr<FloorMenu> settings_;
    std::unique_ptr<FloorMenu> rating_;
};

}  // namespace vf
