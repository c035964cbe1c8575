/*
 * Sells the removal of one deck card; Remove makes each check through CanRemove before it touches
 * gold, deck or price.
 */
#include "interact/CardRemoval.h"

#include "content/Player.h"

namespace vf {

bool CardRemoval::IsPossible(const Player& player, std::int32_t cost) {
    // Strictly more than 4: a deck with 5 lasting cards may lose one, a deck with 4 may not.
    return player.gold >= cost && player.deck.CountNonConsumableCards() > MinimumLastingCards;
}

bool CardRemoval::CanRemove(const Player& player, int index, std::int32_t cost) {
    const auto& deck = player.deck.originalCards;
    // The range is tested first, because deck[index] must not be read outside it.
    return index >= 0 && index < static_cast<int>(deck.size()) && deck[index]->removable &&
           IsPossible(player, cost);
}

bool CardRemoval::Remove(Player& player, int index) {
    if (!CanRemove(player, index, player.nextRemoveCardCost)) {
        return false;
    }
    // Charged before the rise: at a price of 50 the player pays 50 and the next removal costs 60.
    player.gold -= player.nextRemoveCardCost;
    player.deck.originalCards.erase(player.deck.originalCards.begin() + index);
    player.nextRemoveCardCost += PriceRise;
    return true;
}

}  // namespace vf
