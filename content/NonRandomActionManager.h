#pragma once
#include "content/CreatureActionManager.h"

namespace vf {

// A fixed cycle through the actions in list order, starting with the first.
class NonRandomActionManager final : public CreatureActionManager {
  public:
    // Cycles through these actions.
    explicit NonRandomActionManager(ActionList actionList) : actions(std::move(actionList)) {}

    // The next action of the cycle, wrapping after the last.
    std::shared_ptr<CreatureAction> getNextAction() override;
    // The actions in list order.
    ActionList listActions() const override { return actions; }
    // A new cycle over the same actions, starting at the first.
    std::unique_ptr<CreatureActionManager> Copy() const override;
    std::unique_ptr<CreatureActionManager> Clone() const override {
        return std::make_unique<NonRandomActionManager>(*this);
    }

  private:
    ActionList actions;
    int nextAction = 0;
};

}  // namespace vf
