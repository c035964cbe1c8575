#pragma once
#include <memory>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"

namespace vf {

// The first screen: the game's name, its version and the way out.
class MainMenuScene final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "NewMenu";

    explicit MainMenuScene(engine::Engine& engine);
    void Start() override;

  private:
    engine::Buttons buttons_;
};

}  // namespace vf
