#pragma once

namespace engine {
class Entity;
}

namespace vf {

// A health bar drawn from current and maximum values: the bar's text reads "current/max" and its
// "Fill" child is scaled to the share of health left.
class HealthBar {
  public:
    // Sets the bar to show current of maximum health.
    static void Show(engine::Entity& bar, int current, int maximum);
};

}  // namespace vf
