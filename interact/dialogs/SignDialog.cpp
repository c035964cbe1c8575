/*
 * Finds the text of the sign on a cell and shows it with an OK button that calls Hide, so the
 * switchBack hook is not run.
 */
#include "interact/dialogs/SignDialog.h"

#include "engine/Engine.h"
#include "explore/LevelStateManager.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

SignDialog::SignDialog(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level)
    : FloorDialog(scene, std::move(hooks), "SignDialog"), level_(level) {}

void SignDialog::ShowSign(GridPos cell) {
    // Find gives null for a cell without a sign. Only the error is logged then, and a sign already
    // open stays as it is.
    if (const std::string* text = level_.Signs().Find(cell)) {
        Show(*text);
        return;
    }
    scene_.GetEngine().GetLog().Error("No sign at " + std::to_string(cell.x) + ", " +
                                      std::to_string(cell.y));
}

void SignDialog::Show(const std::string& text) {
    auto& panel = Open({480, 440});
    AddText(panel, "SignText", text, {0, -40}, DialogLook::BodySize, 420);
    AddButton("OkButton", "OK", {0, 150}, [this] { OkayButtonPressed(); });
}

void SignDialog::OkayButtonPressed() {
    Hide();
}

}  // namespace vf
