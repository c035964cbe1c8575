#include "ui/FloorRatingRequest.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Buttons.h"
#include "floor/FloorMenu.h"
#include "floor/FloorScene.h"
#include "floor/PlayerCharacterController.h"
#include "ui/RateGameDialog.h"

namespace vf {

namespace {

// The rating dialog as the floor hosts it: asked for once per installation, holding up
// exploration while it is open.
class FloorRatingRequest final : public FloorMenu {
  public:
    explicit FloorRatingRequest(FloorScene& floor)
        : buttons_(floor), dialog_(floor.ScreenRoot(), buttons_, floor.GetEngine().GetLog()) {
        dialog_.onClosed = [] { PlayerCharacterController::SwitchBack(); };
    }

    void Show() override {
        if (RateGameDialog::ShouldShow()) {
            dialog_.Show();
        }
    }
    bool IsShowing() const override { return dialog_.Shown(); }

    // Shaped as the floor's other dialogs, so the driver lists it among them.
    nlohmann::json Describe() const override {
        nlohmann::json buttons = nlohmann::json::array();
        for (const auto* button : dialog_.ShownButtons()) {
            buttons.push_back(
                {{"name", button->Name()}, {"caption", button->text}, {"shown", true}});
        }
        return {{"dialog", "ratingDialog"},
                {"texts", {dialog_.Text()}},
                {"buttons", std::move(buttons)}};
    }

  private:
    engine::Buttons buttons_;
    RateGameDialog dialog_;
};

}  // namespace

void AttachFloorRatingRequest(FloorScene& floor) {
    floor.SetRatingRequest(std::make_unique<FloorRatingRequest>(floor));
}

}  // namespace vf
