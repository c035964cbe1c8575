/*
 * Heals the whole field through the current battle. The message names the full amount, even when a
 * creature near its maximum regains less.
 */
#include "content/creature_actions/HealAllCreatures.h"

#include "content/BattleOperations.h"

namespace vf {

HealAllCreatures::HealAllCreatures(std::string actionName, int healing)
    : CreatureAction(std::move(actionName), "Medium Magic"), amount(healing) {}

std::string HealAllCreatures::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().HealAllCreatures(amount);
    return "It healed everyone " + std::to_string(amount) + " hit points!";
}

std::string HealAllCreatures::GetInfo() const {
    return name + ": Heals all creatures by " + std::to_string(amount) + " hit points";
}

}  // namespace vf
