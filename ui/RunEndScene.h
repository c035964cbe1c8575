#pragma once
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"

namespace vf {

// The screen a run ends on, for now a line saying how it ended and a way back to the title:
// "YouDied" after a death, "YouWon" after the final figure.
class RunEndScene final : public engine::Scene {
  public:
    RunEndScene(engine::Engine& engine, std::string name, std::string headline);

    void Start() override;

  private:
    std::string headline_;
    engine::Buttons buttons_;
};

}  // namespace vf
