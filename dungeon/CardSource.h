#pragma once
#include <string>

namespace vf {

// Where chests and shops get their cards: a discoverable card drawn by the deck's own
// generator, and the floor image a card is sold under.
class CardSource {
  public:
    virtual ~CardSource() = default;

    // A discoverable card name, drawn uniformly; never touches the global generator.
    virtual std::string GetRandomUnlockableCard() = 0;
    // The card's shop image name under "Tiles/BuyableItems/".
    virtual std::string BuyableTileName(const std::string& cardName) = 0;
};

}  // namespace vf
