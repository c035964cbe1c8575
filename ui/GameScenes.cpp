#include "ui/GameScenes.h"

#include "combat/BattleArenaScene.h"
#include "floor/FloorScene.h"
#include "ui/CharacterSelector.h"
#include "ui/EndOfRunScenes.h"
#include "ui/FloorSettings.h"
#include "ui/MainMenuManager.h"
#include "ui/PastRunsManager.h"
#include "ui/online/OnlineScenes.h"

namespace vf {

namespace {

template <class SceneType>
void Add(engine::SceneManager& scenes) {
    scenes.Register(SceneType::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<SceneType>(engine); });
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    Add<MainMenuManager>(scenes);
    scenes.Register(FloorScene::SceneName, [](engine::Engine& engine) {
        auto floor = std::make_unique<FloorScene>(engine);
        AttachFloorSettings(*floor);
        return floor;
    });
    Add<BattleArenaScene>(scenes);
    Add<CharacterSelector>(scenes);
    Add<PastRunsManager>(scenes);
    Add<YouDiedSceneManager>(scenes);
    Add<YouWonSceneManager>(scenes);
    Add<EndCreditsManager>(scenes);
    RegisterOnlineScenes(scenes);
}

}  // namespace vf
