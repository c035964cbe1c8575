#pragma once
#include "content/CreatureAction.h"

namespace vf {

class PlayerCard;

// A creature turns one of the player's hand cards into a bestiary card; the deck keeps the
// original.
class TransmuteCardAttack final : public CreatureAction {
  public:
    // Turns a hand card into a copy of this card.
    TransmuteCardAttack(std::string actionName, std::shared_ptr<const PlayerCard> card);

    // The card the hand card becomes; shared by every kind that forces it.
    std::shared_ptr<const PlayerCard> newCard;

    std::string Execute(CreatureCard& creature) override;
    std::string GetInfo() const override;
    CreatureAnimationType GetAnimationType() const override { return CreatureAnimationType::Swirl; }
    // What playing the forced card costs the player, in energy and health.
    float getAverageDamage() const override;
};

}  // namespace vf
