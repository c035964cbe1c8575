/*
 * Registers the game's scenes with the scene manager, so that one scene can open another by name
 * alone. The floor has a factory of its own because it needs two parts attached after
 * construction.
 */
#include "ui/GameScenes.h"

#include "combat/BattleArenaScene.h"
#include "floor/FloorScene.h"
#include "ui/AddScene.h"
#include "ui/CharacterSelector.h"
#include "ui/EndOfRunScenes.h"
#include "ui/FloorRatingRequest.h"
#include "ui/FloorSettings.h"
#include "ui/MainMenuManager.h"
#include "ui/PastRunsManager.h"
#include "ui/online/OnlineScenes.h"

namespace vf {

void RegisterGameScenes(engine::SceneManager& scenes) {
    AddScene<MainMenuManager>(scenes);
    // The settings menu and the rating request go in before the scene is returned, so the manager
    // receives a floor that already has both.
    scenes.Register(FloorScene::SceneName, [](engine::Engine& engine) {
        auto floor = std::make_unique<FloorScene>(engine);
        AttachFloorSettings(*floor);
        AttachFloorRatingRequest(*floor);
        return floor;
    });
    AddScene<BattleArenaScene>(scenes);
    AddScene<CharacterSelector>(scenes);
    AddScene<PastRunsManager>(scenes);
    AddScene<YouDiedSceneManager>(scenes);
    AddScene<YouWonSceneManager>(scenes);
    AddScene<EndCreditsManager>(scenes);
    RegisterOnlineScenes(scenes);
}

}  // namespace vf
