/*
 * The acting creature is the victim of its own action. The message gives the amount sent, not the
 * health lost after defences.
 */
#include "content/creature_actions/CreatureHarmSelf.h"

#include "content/BattleOperations.h"

namespace vf {

CreatureHarmSelf::CreatureHarmSelf(std::string actionName, int damage)
    : CreatureAction(std::move(actionName), "Atonal Attack"), amount(damage) {}

std::string CreatureHarmSelf::Execute(CreatureCard& creature) {
    BattleOperations::Current().DealDamageToCreature(creature, amount, false);
    return "It did " + std::to_string(amount) + " damage to itself!";
}

std::string CreatureHarmSelf::GetInfo() const {
    return name + ": Deals " + std::to_string(amount) + " damage to itself";
}

}  // namespace vf
