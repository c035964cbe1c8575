#pragma once
#include <array>

#include "core/GridPos.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

class LevelStateManager;

// An opened chest: its gold goes to the player at once, then one of its two cards is chosen by
// pressing on it, or 5 gold are taken instead.
class TreasureMenu : public FloorDialog {
  public:
    // Wait before the menu closes after a choice.
    static constexpr double CloseDelay = 0.25;

    TreasureMenu(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level);

    // Shows the chest of the live floor at this cell; no chest there is logged.
    void Show(GridPos cell);
    // A copy of the chosen card joins the deck.
    void ConfirmButtonPressed();
    // 5 gold instead of a card.
    void SkipButtonPressed();

    // The card the frame is on: 0 or 1.
    int selectedCardIndex = 0;

  private:
    void OnPointer(bool down, engine::Vec2 point) override;
    void Select(int index);

    LevelStateManager& level_;
    GridPos cell_;
    std::array<engine::Entity*, 2> thumbnails_{};
    engine::Entity* frame_ = nullptr;
};

}  // namespace vf
