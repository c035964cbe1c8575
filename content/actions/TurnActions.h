#pragma once
#include <memory>
#include <string>

#include "content/PlayerAction.h"

namespace vf {

class PlayerCard;
class PlayerEffect;

// Caps the cost of the next card played.
class NextCardCostsAction final : public PlayerAction {
  public:
    explicit NextCardCostsAction(int cost) : nextCardCost(cost) {}

    // What the next card costs at most.
    int nextCardCost;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Multiplies the damage of the next card that deals damage.
class FocusStrength final : public PlayerAction {
  public:
    explicit FocusStrength(int multiplier) : attackMultiplier(multiplier) {}

    // The multiplier.
    int attackMultiplier;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Throws the hand away and draws four new cards.
class ReshuffleDeckAction final : public PlayerAction {
  public:
    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Adds a copy of a card to the deck for good; the battle's draw pile sees it at its next rebuild.
class AddPermanentCardToDeck final : public PlayerAction {
  public:
    // Held weakly: a card may add itself (Mitosis), and its action must not keep it alive.
    explicit AddPermanentCardToDeck(std::weak_ptr<const PlayerCard> card)
        : cardToAdd(std::move(card)) {}

    // The card a copy is made of.
    std::weak_ptr<const PlayerCard> cardToAdd;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override;
};

// Adds a hook run at the start of each of the player's turns for the rest of the battle.
class ApplyTurnStartPlayerEffect final : public PlayerAction {
  public:
    ApplyTurnStartPlayerEffect(std::string text, std::shared_ptr<PlayerEffect> hook)
        : description(std::move(text)), effect(std::move(hook)) {}

    // The card text template.
    std::string description;
    // The hook; the same object is added at every play.
    std::shared_ptr<PlayerEffect> effect;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

// Adds a hook run at the end of each of the player's turns for the rest of the battle.
class ApplyTurnEndPlayerEffect final : public PlayerAction {
  public:
    ApplyTurnEndPlayerEffect(std::string text, std::shared_ptr<PlayerEffect> hook)
        : description(std::move(text)), effect(std::move(hook)) {}

    // The card text template.
    std::string description;
    // The hook; the same object is added at every play.
    std::shared_ptr<PlayerEffect> effect;

    std::string Execute(CreatureCard* target) override;
    std::string GetDescription() override { return formatDescription(description); }
};

}  // namespace vf
