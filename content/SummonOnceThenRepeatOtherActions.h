#pragma once
#include "content/CreatureActionManager.h"

namespace vf {

// Summons on the first turn, then picks one of the other actions at random every turn.
class SummonOnceThenRepeatOtherActions final : public CreatureActionManager {
  public:
    // The summon to open with and the actions to pick from afterwards.
    SummonOnceThenRepeatOtherActions(std::shared_ptr<CreatureAction> summon, ActionList others)
        : summonAction(std::move(summon)), otherActions(std::move(others)) {}

    // The summon the first time, then a random other action.
    std::shared_ptr<CreatureAction> getNextAction() override;
    // The summon followed by the others.
    ActionList listActions() const override;
    // A manager over the same actions that has not summoned yet.
    std::unique_ptr<CreatureActionManager> Copy() const override;
    std::unique_ptr<CreatureActionManager> Clone() const override {
        return std::make_unique<SummonOnceThenRepeatOtherActions>(*this);
    }
    // The summon marked as a first-turn action, then the others.
    std::string getActionInfo() const override;

  private:
    std::shared_ptr<CreatureAction> summonAction;
    ActionList otherActions;
    bool hasDoneFirstAction = false;
};

}  // namespace vf
