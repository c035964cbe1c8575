#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/GloryLevel.h"

namespace vf {

class Player;
class PlayerCard;

// A card on sale in the shop: its price and the purchase.
class WareSale {
  public:
    // The card's shop price, doubled at the hardest glory level.
    static std::int32_t Cost(const PlayerCard& card, GloryLevel glory);
    // Whether the player can pay the price.
    static bool CanAfford(const Player& player, std::int32_t cost);
    // Takes the price and a copy of the card joins the deck; false (nothing paid) when the
    // player cannot pay or the card is not in the library.
    static bool Buy(Player& player, const std::string& cardName, std::int32_t cost);
};

}  // namespace vf
