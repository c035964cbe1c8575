#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature heals every creature on the field, each up to its maximum.
class HealAllCreatures final : public CreatureAction {
  public:
    // Heals everyone by this amount.
    HealAllCreatures(std::string actionName, int healing);

    // Hit points each creature regains.
    int amount = 0;

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    // Worth three creatures' healing.
    float getAverageDamage() const override { return 3.0f * static_cast<float>(amount); }
};

}  // namespace vf
