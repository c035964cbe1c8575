#include "ui/GameScenes.h"

#include "ui/MainMenuScene.h"

namespace vf {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(MainMenuScene::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<MainMenuScene>(engine); });
}

}  // namespace vf
