#pragma once
#include <functional>

namespace engine {
class Scene;
}

namespace vf {

class FloorScreen;
class LevelStateManager;
class LightingManager;

// What the run controller works on while the floor scene runs: the scene for its routines, the
// live floor and its lighting, the floor screen's widgets, and a way to place the hero.
struct FloorHost {
    engine::Scene& scene;
    LevelStateManager& level;
    LightingManager& lighting;
    FloorScreen& screen;
    // Places the hero after a floor was loaded or generated.
    std::function<void()> placeHero;
};

}  // namespace vf
