/*
 * Plays the cards that hit one chosen creature, through DealToTarget, which turns a missing target
 * into 0 damage. Printed damage is scaled first; a computed amount is passed on as it is.
 */
#include "content/actions/Attack.h"

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"

namespace vf {

std::string PlayerAttack::Execute(CreatureCard* target) {
    const int dealt = DealToTarget(target, modifyDamageType(damage));
    // Health is read after the hit, so the order matters. The null check is needed again because
    // DealToTarget returns normally without a target.
    if (target && target->currentHealth <= 0 && energyGainOnKill > 0) {
        BattleOperations::Current().GainEnergy(energyGainOnKill);
    }
    return DidDamage(dealt, damageType) + ".";
}

std::string PlayerAttack::GetDescription() {
    if (description) {
        return formatDescription(*description);
    }
    return "Deals " + getModifiedDmgRangeDescription(damage) + " " + DamageTypeName(damageType) +
           " damage";
}

std::string NumCardAttack::Execute(CreatureCard* target) {
    // The tracker already counts this card, so the factor is the cards played before it.
    const int earlierCards = BattleOperations::Current().CardsPlayedThisTurn() - 1;
    // One hit of the product, scaled before multiplying: a scaled 5 as the fourth card of the turn
    // deals 5 * 3 = 15, and as the first card 0.
    return DidDamage(DealToTarget(target, modifyDamageType(damage) * earlierCards), damageType);
}

std::string NumCardAttack::GetDescription() {
    return formatDescription("Deals " + getModifiedDmgRangeDescription(damage) + " " +
                             DamageTypeName(damageType) +
                             " damage for each card played this turn ({cardsthisturn})");
}

std::string VariablePlayerAttack::Execute(CreatureCard* target) {
    return DidDamage(DealToTarget(target, getDamageAmount()), damageType) + "!";
}

}  // namespace vf
