/*
 * Plays the cards that give the player block, health, energy or gold. Each works out an amount,
 * hands it to the current battle and reports it. Printed block and heals are scaled through
 * GetModifiedBlock and GetModifiedHeal, in the card text as well as in play, while the variable
 * kinds use their function's result unscaled.
 */
#include "content/actions/Gains.h"

#include "content/BattleOperations.h"
#include "content/Player.h"

namespace vf {

namespace {

std::string Gained(int block) {
    return "You gained " + std::to_string(block) + " block.";
}

std::string Healed(int health) {
    return "You healed " + std::to_string(health) + " health.";
}

std::string GainedEnergy(int energy) {
    return "You gained " + std::to_string(energy) + " energy.";
}

}  // namespace

std::string PlayerDefend::Execute(CreatureCard*) {
    const int block = GetModifiedBlock(amount);
    BattleOperations::Current().IncreaseDefense(block);
    return Gained(block);
}

std::string PlayerDefend::GetDescription() {
    return "Increases your block by " + std::to_string(GetModifiedBlock(amount));
}

std::string VariablePlayerDefend::Execute(CreatureCard*) {
    // Evaluated once and kept, so the block granted and the number in the message agree even if
    // granting it changes what the function reads.
    const int block = GetAmount();
    BattleOperations::Current().IncreaseDefense(block);
    return Gained(block);
}

std::string PlayerHeal::Execute(CreatureCard*) {
    const int heal = GetModifiedHeal(amount);
    BattleOperations::Current().HealPlayer(heal);
    return Healed(heal);
}

std::string PlayerHeal::GetDescription() {
    return "Heals " + std::to_string(GetModifiedHeal(amount)) + " health points";
}

std::string VariablePlayerHeal::Execute(CreatureCard*) {
    const int heal = GetHealAmount();
    BattleOperations::Current().HealPlayer(heal);
    return Healed(heal);
}

int GainEnergyAction::Amount() const {
    // Zero stands for half the player's maximum energy, so it cannot mean a gain of nothing. The
    // division rounds down: a maximum of 5 gives 2. Text and play both come through here, so both
    // follow a changed maximum.
    return amount != 0 ? amount : Player::GetInstance().maxEnergy / 2;
}

std::string GainEnergyAction::Execute(CreatureCard*) {
    const int energy = Amount();
    BattleOperations::Current().GainEnergy(energy);
    return GainedEnergy(energy);
}

std::string GainEnergyAction::GetDescription() {
    return "Gain " + std::to_string(Amount()) + " energy";
}

std::string VariableGainEnergy::Execute(CreatureCard*) {
    const int energy = GetAmount();
    BattleOperations::Current().GainEnergy(energy);
    return GainedEnergy(energy);
}

std::string TaxMonstersAction::Execute(CreatureCard*) {
    // The amount is per monster; the message shows the figure the battle returns.
    const int gold = BattleOperations::Current().TaxMonsters(amount);
    return "You gained " + std::to_string(gold) + " gold.";
}

std::string TaxMonstersAction::GetDescription() {
    return "Gain " + std::to_string(amount) + " gold from each active monster";
}

}  // namespace vf
