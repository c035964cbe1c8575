#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/CardManager.h"
#include "engine/scene/Scene.h"

namespace vf {

// A room with nothing but a battle: the driver and tests fight any group here, through the same
// battle controller and gestures the floor uses. Winning or dying ends the bout with an outcome.
class BattleArenaScene final : public engine::Scene {
  public:
    // The name the scene is registered under.
    static constexpr const char* SceneName = "BattleArena";

    // An empty arena with its battle controller; Fight starts a bout.
    explicit BattleArenaScene(engine::Engine& engine);

    // Fights these foes with the current player.
    void Fight(const std::vector<BattleFoe>& foes);
    // The arena's battle controller.
    CardManager& Battle() { return *battle_; }
    // The player's death goes on to the results scene, as it does on a floor.
    bool deathEndsRun = false;
    // "fighting", "won" or "lost".
    const std::string& Outcome() const { return outcome_; }

  private:
    std::unique_ptr<CardManager> battle_;
    std::string outcome_ = "fighting";
};

}  // namespace vf
