/*
 * Rolls a hit between two scaled bounds, runs it through the modifiers and sends it to the player;
 * the info text shows the same bounds, before modifiers.
 */
#include "content/creature_actions/CreatureAttack.h"

#include "content/BattleOperations.h"
#include "content/Effect.h"
#include "core/Rounding.h"
#include "core/RunRules.h"
#include "engine/random/Random.h"

namespace vf {

CreatureAttack::CreatureAttack(std::string actionName, CreatureAnimationType anim, int min, int max,
                               std::string sound)
    : CreatureAction(std::move(actionName), std::move(sound)),
      minDamage(min),
      maxDamage(max),
      animation(anim) {}

int CreatureAttack::ModifyDamage(int damage) {
    return RunRules::IsAtOrAbove(GloryLevel::Two) ? RoundScaled(1.4f, damage) : damage;
}

std::string CreatureAttack::Execute(CreatureCard& /*creature*/) {
    auto& random = BattleOperations::Current().Rolls();
    // Scaling the bounds, not the roll, keeps each whole number between them possible: 5-10
    // becomes 7-14 at glory Two. Range excludes its upper bound, hence the + 1.
    int damage = random.Range(ModifyDamage(minDamage), ModifyDamage(maxDamage) + 1);
    for (const auto& modifier : modifiers) {
        damage = modifier->Apply(damage);
    }
    BattleOperations::Current().DamagePlayer(damage, true);
    // The message gives the damage before block.
    return name + " does " + std::to_string(damage) + " damage.";
}

std::string CreatureAttack::GetInfo() const {
    return name + ": does " + std::to_string(ModifyDamage(minDamage)) + "-" +
           std::to_string(ModifyDamage(maxDamage)) + " damage.";
}

float CreatureAttack::getAverageDamage() const {
    // Glory scaling is left out: 5 and 10 give 7.5 at any level.
    return static_cast<float>(minDamage + maxDamage) * 0.5f;
}

}  // namespace vf
