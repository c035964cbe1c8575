#pragma once
#include <string>

#include "content/PlayerAction.h"
#include "content/actions/ActionSupport.h"

namespace vf {

// Hits every enemy for a printed amount, scaled for the player.
class AOEAttack final : public PlayerAction {
  public:
    AOEAttack(int printedDamage, DamageType type) : PlayerAction(type), damage(printedDamage) {}

    // The printed damage.
    int damage;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Hits every enemy, then heals the player.
class AOEAttackAndPlayerHeal final : public PlayerAction {
  public:
    AOEAttackAndPlayerHeal(int printedDamage, DamageType type, int heal)
        : PlayerAction(type), damage(printedDamage), healAmount(heal) {}

    // The printed damage.
    int damage;
    // The printed heal.
    int healAmount;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Hits every enemy for one amount worked out at play time.
class VariableAOEAttack final : public PlayerAction {
  public:
    VariableAOEAttack(std::string text, DamageType type, AmountFunction amount)
        : PlayerAction(type), getDamageAmount(std::move(amount)), description(std::move(text)) {}

    // The damage, evaluated once when the card is played.
    AmountFunction getDamageAmount;
    // The card text template.
    std::string description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

// Hits the top row (row 0) and the bottom row (row 1) for different amounts.
class RowAttack final : public PlayerAction {
  public:
    RowAttack(std::string text1, std::string text2, DamageType type, int frontDamage,
              int backDamage)
        : PlayerAction(type),
          description1(std::move(text1)),
          description2(std::move(text2)),
          frontRowDamage(frontDamage),
          backRowDamage(backDamage) {}

    // The two halves of the card text; each is a template of its own.
    std::string description1;
    std::string description2;
    // Printed damage to row 1, the bottom row.
    int frontRowDamage;
    // Printed damage to row 0, the top row.
    int backRowDamage;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Strips every effect off every enemy and hits each for a set amount per effect it lost.
class ConsumeEffects final : public PlayerAction {
  public:
    ConsumeEffects() : PlayerAction(DamageType::magic) {}

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;

  private:
    static constexpr int DamagePerEffectConsumed = 7;
};

}  // namespace vf
