#pragma once
#include "content/CreatureAction.h"

namespace vf {

// The common ground of actions that hand out a status effect: the effect, the info text with
// "{spr}" standing for the effect's icon, and the line shown when used.
class EffectGivingAction : public CreatureAction {
  public:
    // An action handing out copies of this effect.
    EffectGivingAction(std::string actionName, std::string infoText, std::string usedText,
                       std::shared_ptr<Effect> given, std::string sound);

    // The effect each recipient gets a copy of.
    std::shared_ptr<Effect> effect;
    // Info text; "{spr}" stands for the effect's icon.
    std::string description;
    // The message shown when the action is used.
    std::string verb;

    // "Name: description" with the effect's icon in place of "{spr}".
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }

  protected:
    // The damage one copy of the effect is worth in encounter statistics.
    float EffectDamageEquivalent() const;
};

// A creature gives itself an effect.
class CreatureSelfBuff : public EffectGivingAction {
  public:
    using EffectGivingAction::EffectGivingAction;

    // Adds a copy of the effect to the acting creature.
    std::string Execute(CreatureCard& creature) override;
    float getAverageDamage() const override { return EffectDamageEquivalent(); }
};

// A creature blocks the next damage it takes.
class CreatureBlock final : public CreatureSelfBuff {
  public:
    // Blocks this much.
    CreatureBlock(std::string actionName, int amount);
};

// A creature raises its Strength.
class CreatureChargeUp final : public CreatureSelfBuff {
  public:
    // Gains this much Strength.
    CreatureChargeUp(std::string actionName, int amount);
};

// A creature gains Dodge that lasts through two player turns unless a hit uses it.
class CreatureDodge final : public CreatureSelfBuff {
  public:
    // Dodges, explained by the description.
    CreatureDodge(std::string actionName, std::string infoText);
};

// A creature gives every creature on the field, itself included, a copy of an effect.
class EffectAllCreatures final : public EffectGivingAction {
  public:
    using EffectGivingAction::EffectGivingAction;

    std::string Execute(CreatureCard& creature) override;
    // Worth three creatures' share of the effect.
    float getAverageDamage() const override { return 3 * EffectDamageEquivalent(); }
};

}  // namespace vf
