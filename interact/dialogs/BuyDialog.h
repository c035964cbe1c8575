#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/GridPos.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

class LevelStateManager;

// A card for sale on a shop ware: its price, the player's gold, and buy or leave.
class BuyDialog : public FloorDialog {
  public:
    // Wait before the dialog closes after a choice.
    static constexpr double CloseDelay = 0.05;
    // Shown instead of a price for a ware whose card has left the card library.
    static constexpr const char* NotForSale = "This card is no longer for sale.";

    // A sold ware leaves plain floor: its marker and picture go from its cell.
    BuyDialog(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level);

    // Fills the dialog for the ware on this cell and shows it; no ware there is logged.
    void Show(GridPos cell);
    // Pays for the card, which joins the deck; the ware is gone from the floor.
    void YesButtonPressed();
    // Leaves the ware for later.
    void NoButtonPressed();

    // The ware's card name, its price and its cell.
    std::string item;
    std::int32_t cost = 0;
    GridPos coords;

  private:
    void ClearWareTiles(GridPos cell);

    LevelStateManager& level_;
};

}  // namespace vf
