/*
 * Shows one altar and carries out the player's answer. SetValues picks the buttons from the
 * altar's state: Worship and No while it is unused, a lone OK once it is used up. The dialog
 * shares ownership of the altar, so it is still there when a button is pressed.
 */
#include "interact/dialogs/AltarDialog.h"

#include "content/Player.h"
#include "engine/Engine.h"
#include "interact/AltarEffects.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

AltarDialog::AltarDialog(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "AltarDialog") {}

void AltarDialog::SetValues(std::shared_ptr<Altar> altar) {
    if (!altar) {
        scene_.GetEngine().GetLog().Error("No altar to show on this floor");
        return;
    }
    altar_ = std::move(altar);
    auto& panel = Open({480, 560});
    AddText(panel, "AltarTitle", altar_->altarName, {0, -220}, DialogLook::TitleSize);
    AddText(panel, "AltarDescription", altar_->altarDescription, {0, -70}, DialogLook::BodySize,
            420);
    const bool used = altar_->hasBeenWorshipped;
    AddText(panel, "AltarPrompt", used ? UsedUpPrompt : OfferPrompt, {0, 100},
            DialogLook::BodySize);
    if (used) {
        AddButton("OkButton", "OK", {0, 200}, [this] { OkButtonPressed(); });
        return;
    }
    AddButton("WorshipButton", "Worship", {-110, 200}, [this] { YesButtonPressed(); });
    AddButton("NoButton", "No", {110, 200}, [this] { NoButtonPressed(); });
}

void AltarDialog::YesButtonPressed() {
    // Worship sets hasBeenWorshipped, so a second press cannot run the same altar's effect again,
    // even before the dialog has gone.
    if (IsShowing() && !Closing() && altar_ && !altar_->hasBeenWorshipped) {
        AltarEffects::Worship(*altar_, Player::GetInstance());
    }
    // Reached whether or not the worship took place, so the button closes the dialog either way.
    CloseAfter(CloseDelay);
}

void AltarDialog::NoButtonPressed() {
    CloseAfter(CloseDelay);
}

void AltarDialog::OkButtonPressed() {
    Close();
}

}  // namespace vf
