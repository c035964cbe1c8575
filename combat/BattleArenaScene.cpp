/*
 * Wires the battle controller's win and death callbacks to an outcome string, which Fight sets
 * back to "fighting" before each bout.
 */
#include "combat/BattleArenaScene.h"

#include "engine/Engine.h"

namespace vf {

BattleArenaScene::BattleArenaScene(engine::Engine& engine)
    : Scene(engine, SceneName), battle_(std::make_unique<CardManager>(*this)) {
    battle_->onBattleWon = [this] {
        outcome_ = "won";
        battle_->HideBattle();
    };
    battle_->onPlayerDeath = [this] {
        outcome_ = "lost";
        if (deathEndsRun) {
            GetEngine().Scenes().LoadInBackground("YouDied");
        }
    };
}

void BattleArenaScene::Fight(const std::vector<BattleFoe>& foes) {
    outcome_ = "fighting";
    // Comes before StartBattle, which is not handed the foes itself.
    SetCurrentEncounters(foes);
    battle_->StartBattle();
}

}  // namespace vf
