/*
 * Bundles several creature actions into one turn, each run on the same acting creature.
 */
#include "content/creature_actions/CreatureMultiBuff.h"

namespace vf {

CreatureMultiBuff::CreatureMultiBuff(std::string actionName, CreatureAnimationType anim,
                                     CreatureActionManager::ActionList parts, std::string infoText,
                                     std::string sound)
    : CreatureAction(std::move(actionName), std::move(sound)),
      actions(std::move(parts)),
      animation(anim),
      description(std::move(infoText)) {}

std::string CreatureMultiBuff::Execute(CreatureCard& creature) {
    std::string messages;
    for (const auto& part : actions) {
        messages += part->Execute(creature) + " ";
    }
    return messages;
}

float CreatureMultiBuff::getAverageDamage() const {
    // An empty list would otherwise divide zero by zero.
    if (actions.empty()) {
        return 0;
    }
    float total = 0;
    for (const auto& part : actions) {
        total += part->getAverageDamage();
    }
    // This is a mean, not a sum: parts worth 6 and 0 count as 3, although both run in the same
    // turn.
    return total / static_cast<float>(actions.size());
}

}  // namespace vf
