#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/PlayerAction.h"

namespace engine {
class Entity;
}

namespace vf {

// One card: the library's master of a kind, a deck card or a hand card. Cards are the same card
// when their names are equal. Fields are in the order the save file keeps them.
class PlayerCard {
  public:
    PlayerCard(std::string cardName, std::int32_t cost, std::string art,
               std::optional<std::string> shopTile, std::int32_t baseEnergyCost,
               std::shared_ptr<PlayerAction> cardAction);

    // The card's on-screen object while in hand; never saved.
    engine::Entity* obj = nullptr;
    // Display name and identity.
    std::string name;
    // When set, shown verbatim instead of the action's text.
    std::optional<std::string> description;
    // Price in the shop; 0 for cards never sold.
    std::int32_t shopCost = 0;
    // The rule run when played; null for cards that do nothing.
    std::shared_ptr<PlayerAction> action;

  private:
    std::int32_t _energyCost = 0;

  public:
    // −1, or a temporary cost cap set by a next-card-cost effect.
    std::int32_t tempEnergyCost = -1;
    // The card costs all energy left; its cost shows as "X".
    bool usesAllEnergy = false;
    // Health lost when playing it, before the player's health-cost multiplier.
    std::int32_t healthCost = 0;
    // The card's picture.
    std::string artName;
    // The floor tile that shows the card for sale.
    std::optional<std::string> buyableTileName;
    // Played anywhere on the field rather than on a creature.
    bool untargeted = false;
    // A bow: cheaper for the Nomad.
    bool isBow = false;
    // Leaves the deck for good once played.
    bool consumable = false;
    // Out of the draw cycle for the rest of the battle once played.
    bool exhaust = false;
    // May be removed from the deck by the removal service.
    bool removable = true;
    // A copy of this card takes the played card's hand slot.
    std::shared_ptr<PlayerCard> leavesBehindCard;
    // Copies of this card replace all four hand slots.
    std::shared_ptr<PlayerCard> leavesBehindFourCards;
    // Sound played with the card; empty = none.
    std::string audioClip;

    // Energy the card costs now.
    std::int32_t energyCost() const;
    // The base cost as printed before any discount.
    std::int32_t baseEnergyCost() const { return _energyCost; }
    // The cost as shown: "X" for all-energy cards.
    std::string EnergyCostStr() const;
    // The player's energy left, or 0 with no player.
    static std::int32_t getEffectivePlayerEnergy();

    // A new card of the same kind; its temporary cost starts unset.
    std::unique_ptr<PlayerCard> Copy() const;
    // A copy kept off screen (the exhausted cards of a fight, a card about to get its own hand
    // picture): it has no picture of its own.
    std::unique_ptr<PlayerCard> CopyWithoutPicture() const;
    // Whether the other card is the same card (equal names).
    bool Equals(const PlayerCard* other) const;
    // The full card text for the current player.
    std::string GetDescription() const;
    // The health-cost badge of the card's visual, if it has one.
    engine::Entity* GetHealthCostText() const;
};

}  // namespace vf
