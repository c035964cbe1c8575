#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature heals the player, up to the player's maximum.
class CreatureHealPlayer final : public CreatureAction {
  public:
    // Heals the player by this amount.
    CreatureHealPlayer(std::string actionName, int healing);

    // Hit points the player regains.
    int amount = 0;

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    // Healing the player counts as damage undone, twice over.
    float getAverageDamage() const override;
};

// A creature destroys some of the player's gold, never below none.
class StealGoldAction final : public CreatureAction {
  public:
    // Takes this much gold.
    StealGoldAction(std::string actionName, int gold);

    // Gold taken.
    int amount = 0;

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    float getAverageDamage() const override { return static_cast<float>(amount); }
};

}  // namespace vf
