#pragma once
#include <optional>
#include <string>

#include "content/PlayerAction.h"
#include "content/actions/ActionSupport.h"

namespace vf {

// Hits the target for a printed amount, scaled for the player; may refund energy on a kill.
class PlayerAttack final : public PlayerAction {
  public:
    PlayerAttack(int printedDamage, DamageType type, std::optional<std::string> text = std::nullopt)
        : PlayerAction(type), damage(printedDamage), description(std::move(text)) {}

    // The printed damage.
    int damage;
    // Energy gained when the hit leaves the target at 0 health or less.
    int energyGainOnKill = 0;
    // A template shown instead of the generated text.
    std::optional<std::string> description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Hits the target once for every card played before it this turn.
class NumCardAttack final : public PlayerAction {
  public:
    NumCardAttack(int printedDamage, DamageType type) : PlayerAction(type), damage(printedDamage) {}

    // The printed damage per earlier card.
    int damage;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Hits the target for an amount worked out at play time, used as it comes.
class VariablePlayerAttack final : public PlayerAction {
  public:
    VariablePlayerAttack(std::string text, DamageType type, AmountFunction amount)
        : PlayerAction(type), getDamageAmount(std::move(amount)), description(std::move(text)) {}

    // The damage, evaluated when the card is played.
    AmountFunction getDamageAmount;
    // The card text template.
    std::string description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

}  // namespace vf
