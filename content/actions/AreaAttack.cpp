/*
 * Plays the cards that hit many enemies at once. Printed damage goes through modifyDamageType once
 * per hit amount and then to the battle creature by creature, while VariableAOEAttack passes on
 * its computed amount unscaled. The messages differ in what they report: the last creature's
 * damage, the largest hit, or the amounts sent to each row.
 */
#include "content/actions/AreaAttack.h"

#include <algorithm>

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"

namespace vf {

namespace {

int DealToAllEnemies(int damage) {
    return DealToEach(BattleOperations::Current().Creatures(), damage);
}

// Removes every effect from the creature; returns the damage they were worth together.
int ConsumeAll(CreatureCard& creature, int damagePerEffect) {
    int total = 0;
    // Runs until the list is empty, so it relies on RemoveEffect really taking the entry out. The
    // front is copied first because the removal changes the list it sits in. Three effects at 7
    // each return 21.
    while (!creature.currentEffects.empty()) {
        const auto first = creature.currentEffects.front();
        creature.RemoveEffect(*first);
        total += damagePerEffect;
    }
    return total;
}

}  // namespace

std::string AOEAttack::Execute(CreatureCard*) {
    return DidDamage(DealToAllEnemies(modifyDamageType(damage)), damageType);
}

std::string AOEAttack::GetDescription() {
    return "Deals " + getModifiedDmgRangeDescription(damage) + " " + DamageTypeName(damageType) +
           " damage to all enemies";
}

std::string AOEAttackAndPlayerHeal::Execute(CreatureCard*) {
    const int last = DealToAllEnemies(modifyDamageType(damage));
    // The heal is worked out after the damage has landed, and the message repeats this amount, not
    // the health actually regained.
    const int heal = GetModifiedHeal(healAmount);
    BattleOperations::Current().HealPlayer(heal);
    return DidDamage(last, damageType) + " and healed " + std::to_string(heal) + " health.";
}

std::string AOEAttackAndPlayerHeal::GetDescription() {
    return "Deals " + getModifiedDmgRangeDescription(damage) + " " + DamageTypeName(damageType) +
           " damage to all enemies and heals " + std::to_string(GetModifiedHeal(healAmount));
}

std::string VariableAOEAttack::Execute(CreatureCard*) {
    // The function must be set, since calling an empty one throws. It runs once, so all enemies
    // are hit for the same amount.
    return DidDamage(DealToAllEnemies(getDamageAmount()), damageType) + "!";
}

std::string RowAttack::Execute(CreatureCard*) {
    auto& battle = BattleOperations::Current();
    const int back = modifyDamageType(backRowDamage);
    // Row 0 is hit before row 1, and the message gives the two amounts in that order. They are the
    // scaled amounts sent, not what reached any creature's health.
    DealToEach(battle.GetCreaturesInRow(0), back);
    const int front = modifyDamageType(frontRowDamage);
    DealToEach(battle.GetCreaturesInRow(1), front);
    return "You did " + std::to_string(back) + " and " + std::to_string(front) + " " +
           DamageTypeName(damageType) + " damage";
}

std::string RowAttack::GetDescription() {
    // Formatted apart: each half carries its own damage number.
    return formatDescription(description1) + formatDescription(description2);
}

std::string ConsumeEffects::Execute(CreatureCard*) {
    auto& battle = BattleOperations::Current();
    int largest = 0;
    for (CreatureCard* creature : battle.Creatures()) {
        const int total = ConsumeAll(*creature, modifyDamageType(DamagePerEffectConsumed));
        // A creature that had no effects is skipped, with no hit or animation. For the others the
        // effects are already gone when the damage lands.
        if (total > 0) {
            battle.PlayAnimation("DispelMagic", *creature);
            largest = std::max(largest, battle.DealDamageToCreature(*creature, total, true));
        }
    }
    return "You dealt " + std::to_string(largest) + " " + DamageTypeName(damageType) + " damage!";
}

std::string ConsumeEffects::GetDescription() {
    return "Consumes all effects on all enemies, dealing " +
           getModifiedDmgRangeDescription(DamagePerEffectConsumed) + " damage each";
}

}  // namespace vf
