/*
 * Announces one pending class unlock in a small panel that stays until OK is pressed.
 */
#include "interact/dialogs/UnlockClassDialog.h"

#include "interact/dialogs/DialogLook.h"
#include "progress/Achievements.h"

namespace vf {

UnlockClassDialog::UnlockClassDialog(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "UnlockClassDialog") {}

void UnlockClassDialog::Show() {
    const std::string message = Achievements::Instance().NextUnlockMessage();
    // Tested before the sound and CoverFloor, so a call with nothing pending leaves the floor as
    // it was.
    if (message.empty()) {
        return;
    }
    PlaySound("Unlock Class");
    // Covers the floor, so the next announcement waits until this one is closed.
    CoverFloor();
    auto& panel = Open({460, 380});
    AddText(panel, "UnlockHeading", Heading, {0, -110}, DialogLook::BodySize);
    AddText(panel, "UnlockText", message, {0, -30}, DialogLook::TitleSize);
    AddButton("OkButton", "OK", {0, 110}, [this] { OkayButtonPressed(); });
}

void UnlockClassDialog::OkayButtonPressed() {
    Close();
}

}  // namespace vf
