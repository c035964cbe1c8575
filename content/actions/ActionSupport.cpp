/*
 * Shared steps for attack cards: checking the target, sending damage through the current battle
 * and wording the result.
 */
#include "content/actions/ActionSupport.h"

#include "content/BattleOperations.h"
#include "core/World.h"

namespace vf {

bool HasTarget(const CreatureCard* target) {
    if (!target) {
        World::Current().GetEngine().GetLog().Error("A targeted card was played without a target");
    }
    return target != nullptr;
}

int DealToTarget(CreatureCard* target, int damage) {
    // Must come before the dereference below; HasTarget also logs the missing target.
    if (!HasTarget(target)) {
        return 0;
    }
    return BattleOperations::Current().DealDamageToCreature(*target, damage, true);
}

int DealToEach(const std::vector<CreatureCard*>& creatures, int damage) {
    int last = 0;
    for (CreatureCard* creature : creatures) {
        // Overwritten on each pass, not summed: hits of 8, 8 and 3 return 3.
        last = BattleOperations::Current().DealDamageToCreature(*creature, damage, true);
    }
    return last;
}

std::string DidDamage(int dealt, DamageType type) {
    return "You did " + std::to_string(dealt) + " " + DamageTypeName(type) + " damage";
}

}  // namespace vf
