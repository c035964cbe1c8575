/*
 * Serves card requests from the current PlayerCards; a shop image is looked up by name among the
 * treasure cards, and an unknown name or missing image gives an empty string.
 */
#include "dungeon/DeckCardSource.h"

#include "content/PlayerCards.h"

namespace vf {

std::string DeckCardSource::GetRandomUnlockableCard() {
    return PlayerCards::Instance().GetRandomUnlockableCard();
}

std::string DeckCardSource::BuyableTileName(const std::string& cardName) {
    for (const auto& card : PlayerCards::Instance().treasureCards) {
        if (card->name == cardName) {
            return card->buyableTileName.value_or("");
        }
    }
    return {};
}

}  // namespace vf
