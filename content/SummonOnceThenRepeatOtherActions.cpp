/*
 * Opens with one summon, then rolls among the remaining actions; a single flag, set by the first
 * pick, separates the two phases.
 */
#include "content/SummonOnceThenRepeatOtherActions.h"

#include "content/BattleOperations.h"
#include "engine/random/Random.h"

namespace vf {

std::shared_ptr<CreatureAction> SummonOnceThenRepeatOtherActions::getNextAction() {
    // With no other actions the summon comes back on every call, so the roll below never indexes
    // an empty list.
    if (!hasDoneFirstAction || otherActions.empty()) {
        hasDoneFirstAction = true;
        return summonAction;
    }
    auto& random = BattleOperations::Current().Rolls();
    return otherActions[random.Range(0, static_cast<int>(otherActions.size()))];
}

CreatureActionManager::ActionList SummonOnceThenRepeatOtherActions::listActions() const {
    ActionList all{summonAction};
    all.insert(all.end(), otherActions.begin(), otherActions.end());
    return all;
}

std::unique_ptr<CreatureActionManager> SummonOnceThenRepeatOtherActions::Copy() const {
    // Going through the constructor leaves the flag unset, so the copy summons again, whereas
    // Clone carries the flag over.
    return std::make_unique<SummonOnceThenRepeatOtherActions>(summonAction, otherActions);
}

std::string SummonOnceThenRepeatOtherActions::getActionInfo() const {
    std::string text = summonAction->GetInfo() + " Only does this once, on its first turn." + "\n";
    for (const auto& action : otherActions) {
        text += "\n" + action->GetInfo();
    }
    return text;
}

}  // namespace vf
