/*
 * Makes a centred row of hidden helmet pictures and shows the first few on request.
 */
#include "ui/HelmetsController.h"

#include <string>

namespace vf {

HelmetsController::HelmetsController(engine::Entity& parent, engine::Vec2 position,
                                     float helmetSize)
    : row_(parent.AddChild("Helmets")) {
    row_.position = position;
    row_.size = {0, 0};
    row_.hitTestable = false;
    for (int i = 0; i < HelmetCount; ++i) {
        auto& helmet = row_.AddChild("Helmet" + std::to_string(i));
        helmet.picture = "GloryHelmet";
        helmet.size = {helmetSize, helmetSize};
        // Spacing is 1.1 helmet widths around the middle: at size 40 the centres are -66, -22, 22
        // and 66.
        helmet.position = {(static_cast<float>(i) - (HelmetCount - 1) / 2.0f) * helmetSize * 1.1f,
                           0};
        helmet.drawOrder = 8;
        helmet.hitTestable = false;
        helmet.visible = false;
    }
}

void HelmetsController::SetHelmetsVisible(int n) {
    int index = 0;
    // Relies on the row holding only helmets, in creation order. Zero or less hides all, 4 or more
    // shows all.
    for (const auto& helmet : row_.Children()) {
        helmet->visible = index++ < n;
    }
}

}  // namespace vf
