#pragma once
#include "dungeon/CardSource.h"

namespace vf {

// Chest and shop cards from the current player's deck store: its discoverable pool, drawn by
// the deck's own generator.
class DeckCardSource final : public CardSource {
  public:
    std::string GetRandomUnlockableCard() override;
    std::string BuyableTileName(const std::string& cardName) override;
};

}  // namespace vf
