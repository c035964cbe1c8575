#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureAction.h"

namespace vf {

// Decides which action a creature uses on each of its turns. Every creature has its own manager;
// the action objects are shared.
class CreatureActionManager {
  public:
    using ActionList = std::vector<std::shared_ptr<CreatureAction>>;

    virtual ~CreatureActionManager() = default;

    // The action to use now; advances the manager.
    virtual std::shared_ptr<CreatureAction> getNextAction() = 0;
    // Every action the manager can choose, for display.
    virtual ActionList listActions() const = 0;
    // A new manager of the same kind over the same actions, in its starting state.
    virtual std::unique_ptr<CreatureActionManager> Copy() const = 0;
    // A manager in exactly this one's state: the same order and position.
    virtual std::unique_ptr<CreatureActionManager> Clone() const = 0;
    // The action list for the info panel, entries separated by a blank line.
    virtual std::string getActionInfo() const;
};

}  // namespace vf
