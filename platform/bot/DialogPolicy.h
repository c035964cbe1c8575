#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "interact/dialogs/FloorDialog.h"
#include "platform/bot/Action.h"

namespace vf {
class Player;
}

namespace vf::bot {

// Answers whatever dialog is open: takes a chest's card or its gold, worships an altar or not,
// buys the ware it walked to, picks the weakest card for removal, and closes every notice.
class DialogPolicy {
  public:
    // A seeded coin: true with the given chance.
    using Coin = std::function<bool(double chance)>;

    explicit DialogPolicy(Coin coin) : coin_(std::move(coin)) {}

    // The tap for the first open dialog; nothing when none is open.
    std::optional<Action> Next(const std::vector<DialogState>& open, const Player& player);

  private:
    Action Removal(const DialogState& dialog, const Player& player);

    Coin coin_;
    // The removal dialog's card was picked since the dialog opened.
    bool picked_ = false;
};

// Whether the dialog shows a button of this name.
bool Shows(const DialogState& dialog, const std::string& button);

}  // namespace vf::bot
