#pragma once
#include "engine/scene/Entity.h"

namespace vf {

// A row of helmet pictures that shows a glory level: one helmet per level above Normal.
class HelmetsController {
  public:
    static constexpr int HelmetCount = 4;

    // Builds the row (every helmet hidden) under the parent, centred on the position.
    HelmetsController(engine::Entity& parent, engine::Vec2 position, float helmetSize = 40);
    // The first n helmets shown, the others hidden.
    void SetHelmetsVisible(int n);
    engine::Entity& Row() { return row_; }

  private:
    engine::Entity& row_;
};

}  // namespace vf
