/*
 * Card actions that mostly reach past the current hit: they hand a value or a hook to the current
 * battle, or add a card to the deck. None of them uses the target. The battle keeps and applies
 * what it is given, so the actions themselves hold no progress between plays.
 */
#include "content/actions/TurnActions.h"

#include "content/BattleOperations.h"
#include "content/PlayerCard.h"
#include "content/PlayerCards.h"
#include "content/PlayerEffect.h"
#include "core/World.h"

namespace vf {

namespace {

// Gives an empty name once the card is gone, so a description can still be built.
std::string NameOf(const std::weak_ptr<const PlayerCard>& card) {
    const auto held = card.lock();
    return held ? held->name : "";
}

std::string AppliedHook(const PlayerEffect& effect) {
    return "You applied " + effect.name + "!";
}

}  // namespace

std::string NextCardCostsAction::Execute(CreatureCard*) {
    BattleOperations::Current().SetNextCardCost(nextCardCost);
    return GetDescription();
}

std::string NextCardCostsAction::GetDescription() {
    return "The next card you play will cost " + std::to_string(nextCardCost) + " energy";
}

std::string FocusStrength::Execute(CreatureCard*) {
    BattleOperations::Current().FocusStrength(attackMultiplier);
    return GetDescription();
}

std::string FocusStrength::GetDescription() {
    return "The next attack card you play will deal " + std::to_string(attackMultiplier) +
           "x damage";
}

std::string ReshuffleDeckAction::Execute(CreatureCard*) {
    BattleOperations::Current().ReshuffleDeck();
    return "You discarded your deck and drew all new cards";
}

std::string ReshuffleDeckAction::GetDescription() {
    return "Discard your hand and draw all new cards";
}

std::string AddPermanentCardToDeck::Execute(CreatureCard*) {
    // Locking keeps the card alive until its copy is made and its name is in the message. If it is
    // already gone, the deck stays as it was, an error is logged and the message is empty.
    const auto card = cardToAdd.lock();
    if (!card) {
        World::Current().GetEngine().GetLog().Error("The card to add to the deck no longer exists");
        return "";
    }
    PlayerCards::Instance().originalCards.push_back(card->Copy());
    return "You added " + card->name + " to your deck.";
}

std::string AddPermanentCardToDeck::GetDescription() {
    return "Adds a permanent copy of " + NameOf(cardToAdd) + " to your deck";
}

std::string ApplyTurnStartPlayerEffect::Execute(CreatureCard*) {
    // The hook is passed on as a shared pointer and then read for its name, so it must not be
    // null.
    BattleOperations::Current().AddTurnStartPlayerEffect(effect);
    return AppliedHook(*effect);
}

std::string ApplyTurnEndPlayerEffect::Execute(CreatureCard*) {
    BattleOperations::Current().AddTurnEndPlayerEffect(effect);
    return AppliedHook(*effect);
}

}  // namespace vf
