#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature calls another creature into a free slot of the field.
class SummonMinion final : public CreatureAction {
  public:
    // Summons this kind at the floor's level plus the modifier.
    SummonMinion(std::string actionName, std::string minion, int levelMod);

    // The kind summoned.
    std::string minionName;
    // Added to the floor's level for the newcomer.
    int levelModifier = 0;

    // Summons, or says it could not when the field is full.
    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override { return name + ": Summons a " + minionName + "."; }
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    // The damage per turn the minion is estimated to bring.
    float getAverageDamage() const override;
};

}  // namespace vf
