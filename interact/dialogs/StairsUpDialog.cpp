/*
 * Asks before the hero climbs: Show keeps the caller's callback, which runs once on yes and is
 * dropped when the player stays.
 */
#include "interact/dialogs/StairsUpDialog.h"

#include "interact/dialogs/DialogLook.h"

namespace vf {

StairsUpDialog::StairsUpDialog(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "StairsUpDialog") {}

void StairsUpDialog::Show(int floorNumber, std::function<void()> goUp) {
    goUp_ = std::move(goUp);
    CoverFloor();
    auto& panel = Open({480, 360});
    AddText(panel, "StairsUpText",
            "These stairs lead back up to floor " + std::to_string(floorNumber) + ".\nGo up?",
            {0, -60}, DialogLook::BodySize, 420);
    AddButton("UpButton", "Go up", {-110, 100}, [this] { UpButtonPressed(); });
    AddButton("NoButton", "Stay", {110, 100}, [this] { NoButtonPressed(); });
}

void StairsUpDialog::UpButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    Hide();
    // The callback is moved out of the member before it runs, so nothing is left to call twice and
    // goUp may itself open this dialog again.
    if (const auto goUp = std::exchange(goUp_, nullptr)) {
        goUp();
    }
}

void StairsUpDialog::NoButtonPressed() {
    goUp_ = nullptr;
    CloseAfter(0.05);
}

}  // namespace vf
