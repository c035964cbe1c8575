#pragma once
#include <optional>
#include <vector>

#include "interact/dialogs/FloorDialog.h"
#include "platform/bot/Action.h"

namespace vf {
class Player;
}

namespace vf::bot {

// Answers whatever dialog is open as a player who knows the cards: takes the chest's better card
// when it adds to the deck (its gold otherwise), worships the altars worth it, buys the ware it
// walked to when the card is worth it, picks the least worth card for removal, and closes every
// notice.
class DialogPolicy {
  public:
    // The tap for the first open dialog; nothing when none is open.
    std::optional<Action> Next(const std::vector<DialogState>& open, const Player& player);

  private:
    Action Removal(const DialogState& dialog, const Player& player);
    Action Chest(const DialogState& dialog, const Player& player);

    // The removal dialog's card was picked since the dialog opened.
    bool picked_ = false;
    // The chest's second card was pressed since the chest opened.
    bool pressedSecond_ = false;
};

// The card names a dialog shows, top to bottom.
std::vector<std::string> CardsShown(const DialogState& dialog, const Player& player);
// Whether a ware is worth its price to the player.
bool WorthBuying(const std::string& card);

// Whether the dialog shows a button of this name.
bool Shows(const DialogState& dialog, const std::string& button);

}  // namespace vf::bot
