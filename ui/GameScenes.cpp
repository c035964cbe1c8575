#include "ui/GameScenes.h"

#include "combat/BattleArenaScene.h"
#include "floor/FloorScene.h"
#include "ui/MainMenuScene.h"
#include "ui/RunEndScene.h"

namespace vf {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(MainMenuScene::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<MainMenuScene>(engine); });
    scenes.Register(FloorScene::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<FloorScene>(engine); });
    scenes.Register("YouDied", [](engine::Engine& engine) {
        return std::make_unique<RunEndScene>(engine, "YouDied", "You died");
    });
    scenes.Register("YouWon", [](engine::Engine& engine) {
        return std::make_unique<RunEndScene>(engine, "YouWon", "You won!");
    });
    scenes.Register(BattleArenaScene::SceneName, [](engine::Engine& engine) {
        return std::make_unique<BattleArenaScene>(engine);
    });
}

}  // namespace vf
