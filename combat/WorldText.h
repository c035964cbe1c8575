#pragma once
#include <string>

#include "engine/scene/Entity.h"
#include "engine/time/Routine.h"

namespace vf {

// A short text that floats up from a place on the floor and goes: the gold found in a pot, the
// health lost to a trap.
class WorldText {
  public:
    // A floating text at a world position, under a parent entity.
    static WorldText MakeNewInstance(engine::Entity& parent, engine::Vec2 position);

    // Shows the gold gained, with the coin icon, and starts rising.
    void SetGoldGain(int gold);
    // Shows the health lost, with the heart icon, and starts rising.
    void SetHealthLoss(int health);
    // Rises 0.05 five times 0.1 s apart, stays a second and is gone.
    void StartAnimation();

    engine::Entity& Text() const { return text_; }

  private:
    explicit WorldText(engine::Entity& text) : text_(text) {}
    static engine::Routine Rise(engine::Entity& text);

    engine::Entity& text_;
};

}  // namespace vf
