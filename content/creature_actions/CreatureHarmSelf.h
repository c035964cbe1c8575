#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature hurts itself; its own defensive effects still apply.
class CreatureHarmSelf final : public CreatureAction {
  public:
    // Hurts the acting creature by this amount.
    CreatureHarmSelf(std::string actionName, int damage);

    // Damage dealt to itself before its defences.
    int amount = 0;

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Shake; }
    // Hurting itself counts against the creature's damage.
    float getAverageDamage() const override { return -static_cast<float>(amount); }
};

}  // namespace vf
