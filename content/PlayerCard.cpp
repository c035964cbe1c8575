/*
 * Works out what a card costs, how it is copied and what its text says. Cost and text are computed
 * on request from the card's fields and the current player, so they follow changes in class,
 * energy and modifiers without being stored. Copy builds a new card through the constructor and
 * then carries the remaining flags over one by one, so a new field must be added there to survive
 * copying.
 */
#include "content/PlayerCard.h"

#include <algorithm>

#include "content/EntityCopy.h"
#include "content/LowerCase.h"
#include "content/Player.h"
#include "core/RunRules.h"
#include "engine/scene/Entity.h"

namespace vf {

PlayerCard::PlayerCard(std::string cardName, std::int32_t cost, std::string art,
                       std::optional<std::string> shopTile, std::int32_t baseEnergyCost,
                       std::shared_ptr<PlayerAction> cardAction)
    : name(std::move(cardName)),
      shopCost(cost),
      action(std::move(cardAction)),
      _energyCost(baseEnergyCost),
      artName(std::move(art)),
      buyableTileName(std::move(shopTile)) {}

std::int32_t PlayerCard::energyCost() const {
    // Tested first, so an all-energy card ignores any temporary cost.
    if (usesAllEnergy) {
        return getEffectivePlayerEnergy();
    }
    if (tempEnergyCost == -1) {
        // The isInitialized test must come first, because GetInstance would create a player just
        // to answer a cost query.
        const bool nomadBow = isBow && Player::isInitialized() &&
                              Player::GetInstance().characterClass == CharacterClass::Nomad;
        return nomadBow ? _energyCost - RunRules::NomadBowEnergyReduction : _energyCost;
    }
    // The temporary cost can only lower the price: a cap of 0 makes a 3-cost card free, while a
    // cap of 2 leaves a 1-cost card at 1.
    return std::min(tempEnergyCost, _energyCost);
}

std::string PlayerCard::EnergyCostStr() const {
    return usesAllEnergy ? "X" : std::to_string(energyCost());
}

std::int32_t PlayerCard::getEffectivePlayerEnergy() {
    return Player::isInitialized() ? Player::GetInstance().getEnergyLeft() : 0;
}

std::unique_ptr<PlayerCard> PlayerCard::CopyWithoutPicture() const {
    auto copy = Copy();
    if (copy->obj) {
        copy->obj->Destroy();
        // Cleared so that the copy does not keep a pointer to the destroyed entity.
        copy->obj = nullptr;
    }
    return copy;
}

std::unique_ptr<PlayerCard> PlayerCard::Copy() const {
    // The action decides whether the copy shares it or gets its own; a card without an action
    // passes null on.
    auto copy = std::make_unique<PlayerCard>(name, shopCost, artName, buyableTileName, _energyCost,
                                             action ? action->ActionForCopy(action) : nullptr);
    if (obj) {
        copy->obj = &DuplicateEntity(*obj);
    }
    copy->consumable = consumable;
    copy->description = description;
    copy->exhaust = exhaust;
    copy->healthCost = healthCost;
    // Shares the left-behind card with the original; only the pointer is copied.
    copy->leavesBehindCard = leavesBehindCard;
    copy->leavesBehindFourCards = leavesBehindFourCards;
    copy->untargeted = untargeted;
    copy->audioClip = audioClip;
    copy->isBow = isBow;
    copy->usesAllEnergy = usesAllEnergy;
    copy->removable = removable;
    return copy;
}

bool PlayerCard::Equals(const PlayerCard* other) const {
    return other != nullptr && other->name == name;
}

std::string PlayerCard::GetDescription() const {
    // A card with neither a text nor an action shows only its flags.
    std::string text;
    if (description || action) {
        // A fixed description takes precedence, and the action is asked only when there is none.
        text = (description ? *description : action->GetDescription()) + ". ";
    }
    if (exhaust) {
        text += "Exhaust. ";
    }
    if (consumable) {
        text += "Consumable. ";
    }
    if (healthCost > 0) {
        // Shows the cost after the player's multiplier, whereas the test above looks at the card's
        // own cost.
        text += "Costs " + std::to_string(Player::GetInstance().ModifyHealthCost(healthCost)) +
                " health. ";
    }
    if (leavesBehindCard) {
        text += "Leaves behind a " + LowerCase(leavesBehindCard->name);
    }
    if (leavesBehindFourCards) {
        text += "Replaces your hand with " + LowerCase(leavesBehindFourCards->name);
    }
    return text;
}

engine::Entity* PlayerCard::GetHealthCostText() const {
    return obj ? obj->Find("HealthCostText") : nullptr;
}

}  // namespace vf
