#pragma once
#include <memory>

#include "interact/dialogs/DeckDisplayController.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

// The player's menu over the floor: the hero's figure, the run's figures and the deck. A press
// that begins outside the menu closes it; one that begins on it never does.
class PlayerMenu : public FloorDialog {
  public:
    // The deck list's window.
    // Four whole rows of thumbnails fit.
    static constexpr engine::Vec2 DeckWindow{410, 510};

    PlayerMenu(engine::Scene& scene, FloorHooks hooks);

    // Shows the menu with the statistics page.
    void Show();
    // Switches to the deck list, rebuilt from the current deck.
    void ShowDeck();
    // Switches back to the statistics page.
    void ShowStats();

    // The current press began outside the menu, or no press is down.
    bool tapNotTapped = true;
    // The deck list while it shows, else null.
    DeckDisplayController* DeckList() const { return deckList_.get(); }

  private:
    void OnPointer(bool down, engine::Vec2 point) override;
    void OnHide() override;
    bool OnMenu(engine::Vec2 point) const;
    void ClearPage();

    std::unique_ptr<DeckDisplayController> deckList_;
    engine::Entity* page_ = nullptr;
};

}  // namespace vf
