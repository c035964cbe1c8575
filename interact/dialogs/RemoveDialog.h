#pragma once
#include <cstdint>
#include <memory>

#include "interact/dialogs/ChooseFromDeckController.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

// The shopkeeper's offer to take a card out of the deck for gold: the price, the player's gold,
// the deck to pick from, and remove or leave. Remove first asks again, naming the card and the
// price; what was done is shown on the floor for a moment after the dialog closes.
class RemoveDialog : public FloorDialog {
  public:
    // Wait before the dialog closes after a choice.
    static constexpr double CloseDelay = 0.05;
    // The deck chooser's window.
    static constexpr engine::Vec2 ChooserWindow{420, 512};
    // How long the result stays on the floor.
    static constexpr double ResultSeconds = 2.5;
    // The result line's name on the screen.
    inline static const std::string ResultName = "RemovalResult";

    RemoveDialog(engine::Scene& scene, FloorHooks hooks);

    // Shows the offer at this price with the current deck, nothing picked.
    void Show(std::int32_t removalCost);
    // The chooser picked the deck card at this index.
    void SetCardIndexSelected(int index);
    // Asks whether to remove the picked card, naming it and the price.
    void RemoveButtonPressed();
    // Back from the question to the deck, the pick kept.
    void KeepButtonPressed();
    // Removes the picked card for the player's price, which rises; without a pick it only closes.
    void YesButtonPressed();
    void NoButtonPressed();

    // The price shown.
    std::int32_t cost = 0;
    // The picked deck index, or -1.
    int selectedIndex = -1;
    // The chooser while the dialog shows, else null.
    ChooseFromDeckController* Chooser() const { return chooser_.get(); }

  private:
    void OnPointer(bool down, engine::Vec2 point) override;
    void OnHide() override;
    // Shows the question or the deck with its buttons.
    void ShowQuestion(bool asking);
    void ShowResult(const std::string& text);

    std::unique_ptr<ChooseFromDeckController> chooser_;
    engine::Entity* yesButton_ = nullptr;
    engine::Entity* question_ = nullptr;
};

}  // namespace vf
