#pragma once
#include <string>

#include "content/PlayerAction.h"
#include "content/actions/ActionSupport.h"

namespace vf {

// Adds a printed amount of block, scaled for the player.
class PlayerDefend final : public PlayerAction {
  public:
    explicit PlayerDefend(int block) : amount(block) {}

    // The printed block.
    int amount;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Adds block worked out at play time.
class VariablePlayerDefend final : public PlayerAction {
  public:
    VariablePlayerDefend(std::string text, AmountFunction amount)
        : GetAmount(std::move(amount)), description(std::move(text)) {}

    // The block, evaluated when the card is played.
    AmountFunction GetAmount;
    // The card text template.
    std::string description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

// Heals a printed amount, scaled for the player.
class PlayerHeal final : public PlayerAction {
  public:
    explicit PlayerHeal(int heal) : amount(heal) {}

    // The printed heal.
    int amount;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Heals an amount worked out at play time.
class VariablePlayerHeal final : public PlayerAction {
  public:
    VariablePlayerHeal(std::string text, AmountFunction amount)
        : GetHealAmount(std::move(amount)), description(std::move(text)) {}

    // The heal, evaluated when the card is played.
    AmountFunction GetHealAmount;
    // The card text template.
    std::string description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

// Gives energy: a fixed amount, or half the player's maximum energy when built without one.
class GainEnergyAction final : public PlayerAction {
  public:
    GainEnergyAction() = default;
    explicit GainEnergyAction(int energy) : amount(energy) {}

    // The fixed amount; 0 = half the player's maximum energy.
    int amount = 0;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;

  private:
    int Amount() const;
};

// Gives energy worked out at play time.
class VariableGainEnergy final : public PlayerAction {
  public:
    VariableGainEnergy(std::string text, AmountFunction amount)
        : GetAmount(std::move(amount)), description(std::move(text)) {}

    // The energy, evaluated when the card is played.
    AmountFunction GetAmount;
    // The card text template.
    std::string description;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

// Takes gold from every creature on the field.
class TaxMonstersAction final : public PlayerAction {
  public:
    explicit TaxMonstersAction(int gold) : amount(gold) {}

    // Gold per creature.
    int amount;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

}  // namespace vf
