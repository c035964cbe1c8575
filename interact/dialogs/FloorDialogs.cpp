/*
 * Builds the floor screen's dialogs with one set of hooks and answers for them as a group.
 * Describe and Covers both walk the list from All.
 */
#include "interact/dialogs/FloorDialogs.h"

namespace vf {

FloorDialogs::FloorDialogs(engine::Scene& scene, LevelStateManager& level, FloorHooks hooks)
    : altar(scene, hooks),
      treasure(scene, hooks, level),
      buy(scene, hooks, level),
      remove(scene, hooks),
      sign(scene, hooks, level),
      levelUp(scene, hooks),
      unlockClass(scene, hooks),
      playerMenu(scene, hooks),
      stairsUp(scene, hooks) {}

std::vector<const FloorDialog*> FloorDialogs::All() const {
    // Kept in the order of the members; a dialog left out here would be missed by both Describe
    // and Covers.
    return {&altar,   &treasure,    &buy,        &remove,  &sign,
            &levelUp, &unlockClass, &playerMenu, &stairsUp};
}

std::vector<DialogState> FloorDialogs::Describe() const {
    std::vector<DialogState> open;
    for (const FloorDialog* dialog : All()) {
        if (dialog->IsShowing()) {
            open.push_back(dialog->Describe());
        }
    }
    return open;
}

bool FloorDialogs::Covers(engine::Vec2 screenPoint) const {
    for (const FloorDialog* dialog : All()) {
        // Asked of hidden dialogs too, since one hidden in this frame still covers the screen.
        if (dialog->Covers(screenPoint)) {
            return true;
        }
    }
    return false;
}

}  // namespace vf
