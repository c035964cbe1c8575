#pragma once
#include <memory>

#include "engine/scene/SceneManager.h"

namespace vf {

// Makes a scene loadable under its SceneName, built fresh for each load.
template <class SceneType>
void AddScene(engine::SceneManager& scenes) {
    scenes.Register(SceneType::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<SceneType>(engine); });
}

}  // namespace vf
