/*
 * Announces a gained level in a small panel that stays until OK is pressed.
 */
#include "interact/dialogs/LevelUpDialog.h"

#include "content/Player.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

LevelUpDialog::LevelUpDialog(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "LevelUpDialog") {}

void LevelUpDialog::Show(bool energyIncreased) {
    // The level is printed as it stands, so the player must already have been raised before Show
    // is called.
    const Player& player = Player::GetInstance();
    // Through the effect player, so the channel keeps the pitch the last footstep left on it.
    PlaySound("Level Up");
    auto& panel = Open({460, 460});
    AddText(panel, "LevelUpTitle", "Level " + std::to_string(player.level), {0, -160},
            DialogLook::TitleSize);
    AddText(panel, "LevelUpHealthText",
            "You've gained:\n\n+" + std::to_string(player.HealthPerLevel) + " maximum health",
            {0, -30}, DialogLook::BodySize, 400);
    auto& energy = AddText(panel, "LevelUpEnergyText", EnergyLine, {0, 60}, DialogLook::BodySize);
    // The line is built either way and only its visibility differs.
    energy.visible = energyIncreased;
    AddButton("OkButton", "OK", {0, 160}, [this] { OkayButtonPressed(); });
}

void LevelUpDialog::OkayButtonPressed() {
    // Closes within the press itself, without a delay; Covers still claims the screen for the rest
    // of that frame.
    Close();
}

}  // namespace vf
