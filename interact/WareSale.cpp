/*
 * Prices a card and sells it by name, for whatever cost the caller passes in.
 */
#include "interact/WareSale.h"

#include "content/Player.h"

namespace vf {

std::int32_t WareSale::Cost(const PlayerCard& card, GloryLevel glory) {
    return glory == GloryLevel::Final ? card.shopCost * 2 : card.shopCost;
}

bool WareSale::CanAfford(const Player& player, std::int32_t cost) {
    return player.gold >= cost;
}

bool WareSale::Buy(Player& player, const std::string& cardName, std::int32_t cost) {
    // The order matters: a player short of gold never reaches AddToDeck, and a refused card leaves
    // the gold untouched.
    if (!CanAfford(player, cost) || !player.deck.AddToDeck(cardName)) {
        return false;
    }
    player.gold -= cost;
    return true;
}

}  // namespace vf
