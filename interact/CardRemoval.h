#pragma once
#include <cstdint>

namespace vf {

class Player;

// The shopkeeper's service: a card leaves the deck for gold, dearer each time.
class CardRemoval {
  public:
    // What each removal adds to the price of the next.
    static constexpr std::int32_t PriceRise = 10;
    // A deck must keep more than this many cards that are neither consumed nor exhaust.
    static constexpr int MinimumLastingCards = 4;

    // Whether the player may pay this price and the deck can spare a card.
    static bool IsPossible(const Player& player, std::int32_t cost);
    // Whether the deck card at this index may be removed for this price.
    static bool CanRemove(const Player& player, int index, std::int32_t cost);
    // Removes the deck card at this index for the player's current price, which then rises;
    // false (nothing paid) when that card may not be removed.
    static bool Remove(Player& player, int index);
};

}  // namespace vf
