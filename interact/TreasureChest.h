#pragma once
#include <array>
#include <string>

#include "dungeon/Treasure.h"

namespace vf {

class Player;

// What an opened chest gives: its gold at once, then one of its two cards or 5 gold instead.
class TreasureChest {
  public:
    // Gold taken instead of a card.
    static constexpr int SkipGold = 5;

    // Adds the chest's gold to the player.
    static void TakeGold(const Treasure& treasure, Player& player);
    // The two cards to offer; a name no longer in the card library is replaced in the chest by
    // a random discoverable card (logged), so an older chest never offers a banned card.
    static const std::array<std::string, 2>& OfferedCards(Treasure& treasure, Player& player);
    // A copy of the chest's card at this index (0 or 1) joins the deck.
    static void TakeCard(const Treasure& treasure, int index, Player& player);
    // The card is left behind for a little gold.
    static void Skip(Player& player);
};

}  // namespace vf
