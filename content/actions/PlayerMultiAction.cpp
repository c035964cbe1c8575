/*
 * Runs a list of actions as one card and joins their messages, one per line. The parts are used
 * without a null check, so each must be a real action.
 */
#include "content/actions/PlayerMultiAction.h"

#include "content/LowerCase.h"

namespace vf {

PlayerMultiAction::PlayerMultiAction(std::vector<std::shared_ptr<PlayerAction>> parts)
    : actions(std::move(parts)) {
    for (const auto& action : actions) {
        // Later parts overwrite earlier ones; parts without a damage type leave it alone.
        if (action->damageType != DamageType::none) {
            damageType = action->damageType;
        }
    }
}

std::string PlayerMultiAction::Execute(CreatureCard* target) {
    std::string messages;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        messages += (i == 0 ? "" : "\n") + actions[i]->Execute(target);
    }
    return messages;
}

std::string PlayerMultiAction::GetDescription() {
    if (overrideDescription) {
        return formatDescription(*overrideDescription);
    }
    // Only a pair can be joined with "and"; one part, or three and more, needs
    // overrideDescription.
    if (actions.size() != 2) {
        return "undefined";
    }
    return actions[0]->GetDescription() + " and " + LowerCase(actions[1]->GetDescription());
}

}  // namespace vf
