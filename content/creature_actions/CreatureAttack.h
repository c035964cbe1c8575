#pragma once
#include "content/CreatureAction.h"

namespace vf {

// A creature hits the player for a rolled amount, through the player's block.
class CreatureAttack final : public CreatureAction {
  public:
    // Damage from minDamage to maxDamage (both included) before the hardest glory scaling.
    CreatureAttack(std::string actionName, CreatureAnimationType anim, int min, int max,
                   std::string sound);

    // Smallest and largest roll before scaling.
    int minDamage = 0;
    int maxDamage = 0;
    // How the creature moves while attacking.
    CreatureAnimationType animation = CreatureAnimationType::Bump;
    // The acting creature's attack modifiers, set just before each use.
    std::vector<std::shared_ptr<Effect>> modifiers;

    // Creature damage at glory Two and above is 1.4 times as high.
    static int ModifyDamage(int damage);

    // Rolls, runs the modifiers in order and hurts the player through block.
    std::string Execute(CreatureCard& creature) override;
    // "Name: does a-b damage." with the scaled range.
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return animation; }
    // The middle of the unscaled range.
    float getAverageDamage() const override;
    // Replaces the modifiers with the acting creature's.
    void setModifiers(const std::vector<std::shared_ptr<Effect>>& list) override {
        modifiers = list;
    }
};

}  // namespace vf
