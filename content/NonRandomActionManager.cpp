/*
 * Steps an index through the action list and wraps it by modulo, so three actions run 0, 1, 2, 0;
 * an empty list gives null.
 */
#include "content/NonRandomActionManager.h"

namespace vf {

std::shared_ptr<CreatureAction> NonRandomActionManager::getNextAction() {
    if (actions.empty()) {
        return nullptr;
    }
    auto action = actions[nextAction];
    nextAction = (nextAction + 1) % static_cast<int>(actions.size());
    return action;
}

std::unique_ptr<CreatureActionManager> NonRandomActionManager::Copy() const {
    return std::make_unique<NonRandomActionManager>(actions);
}

}  // namespace vf
