/*
 * Moves a chest's contents to the player, one step per call. Nothing here marks a chest as
 * emptied, so the caller must see that gold is taken once and that either TakeCard or Skip
 * follows.
 */
#include "interact/TreasureChest.h"

#include "content/Player.h"
#include "core/World.h"

namespace vf {

void TreasureChest::TakeGold(const Treasure& treasure, Player& player) {
    player.gold += treasure.goldPieces;
}

const std::array<std::string, 2>& TreasureChest::OfferedCards(Treasure& treasure, Player& player) {
    for (auto& name : treasure.cards) {
        if (!player.deck.InLibrary(name)) {
            World::Current().GetEngine().GetLog().Warning(
                "health potion replaced in treasure chest");
            // Written through the reference into the chest itself, so TakeCard later gives the
            // very card that was shown.
            name = player.deck.GetRandomUnlockableCard();
        }
    }
    return treasure.cards;
}

void TreasureChest::TakeCard(const Treasure& treasure, int index, Player& player) {
    if (index < 0 || index >= static_cast<int>(treasure.cards.size())) {
        World::Current().GetEngine().GetLog().Error("No treasure card at index " +
                                                    std::to_string(index));
        return;
    }
    player.deck.AddToDeck(treasure.cards[index]);
}

void TreasureChest::Skip(Player& player) {
    player.gold += SkipGold;
}

}  // namespace vf
