#include "ui/GameScenes.h"

#include "combat/BattleArenaScene.h"
#include "ui/MainMenuScene.h"

namespace vf {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(MainMenuScene::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<MainMenuScene>(engine); });
    scenes.Register(BattleArenaScene::SceneName, [](engine::Engine& engine) {
        return std::make_unique<BattleArenaScene>(engine);
    });
}

}  // namespace vf
