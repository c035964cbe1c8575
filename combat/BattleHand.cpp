// The player's side of the battle's rules: the hand, drawing and playing a card.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/BattleWatcher.h"
#include "combat/PaperCard.h"
#include "content/Player.h"

namespace vf {

// The watcher is told before the reset, while the slot still holds the card. An empty slot causes
// no call.
void Battle::ClearSlot(int slot) {
    auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (card && watcher_) {
        watcher_->CardLeaving(*card, false);
    }
    card.reset();
}

// Puts a copy into the lowest empty slot and returns that slot. A full hand takes nothing, tells
// the watcher nothing and gives 0, so make room first.
int Battle::PutCopyOfCardInHand(const PlayerCard& card) {
    for (size_t slot = 0; slot < state_.playerHand.size(); ++slot) {
        if (state_.playerHand[slot]) {
            continue;
        }
        std::shared_ptr<PlayerCard> copy = card.CopyWithoutPicture();
        state_.playerHand[slot] = copy;
        if (watcher_) {
            watcher_->CardEntered(static_cast<int>(slot), *copy);
        }
        return static_cast<int>(slot);
    }
    return 0;
}

// Takes the front card of the deck, reshuffling only when the deck is empty; the held cards go
// along to Shuffle for that. Returns the slot filled, or -1 when even the shuffle yields no card.
int Battle::DrawCard(bool checkEnergy) {
    auto& deck = state_.player->deck;
    if (deck.cards.empty()) {
        PlayerCards::CardList inHand;
        for (const auto& card : state_.playerHand) {
            if (card) {
                inHand.push_back(card);
            }
        }
        deck.Shuffle(&inHand, false);
    }
    if (deck.cards.empty()) {
        // Every card left is in the hand or exhausted: the slot stays empty until a later draw.
        Note("No card left to draw.");
        return -1;
    }
    // The pointer is copied before the erase, so the card outlives its place in the deck.
    const auto top = deck.cards.front();
    deck.cards.erase(deck.cards.begin());
    const int slot = PutCopyOfCardInHand(*top);
    if (checkEnergy && !state_.CanPlayAnyCard() && watcher_) {
        watcher_->HandUnaffordable();
    }
    return slot;
}

// PlayCard repeats none of these checks, so ask here first. Energy equal to the cost is enough. An
// untargeted card must come without a target, and any other card needs a creature that holds a
// slot.
bool Battle::CanPlay(int slot, const CreatureCard* target) const {
    if (slot < 0 || slot >= static_cast<int>(state_.playerHand.size()) || !state_.isPlayersTurn ||
        state_.encounterIsDone || Won() || Lost()) {
        return false;
    }
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (!card || state_.energyLeft < card->energyCost()) {
        return false;
    }
    return card->untargeted ? target == nullptr : target && state_.SlotOf(*target) >= 0;
}

// The order matters: the action runs first, then the payment, then the slot is refilled. The local
// shared pointer keeps the card alive after its slot is cleared. A cost left in
// pendingNextCardCost_ during these steps is applied only afterwards, when PayForPlay has reset
// the old temporary costs and the new card is in the hand; -1 means none was left. DoDestroyList
// waits until the action and the payment have finished with the creatures.
std::string Battle::PlayCard(int slot, CreatureCard* target) {
    const auto card = state_.playerHand[static_cast<size_t>(slot)];
    playing_ = true;
    pendingNextCardCost_ = -1;
    std::string text = ExecutePlayerCardAction(*card, target);
    PayForPlay(*state_.player, slot, *card);
    playerCardPlayed(slot, card);
    playing_ = false;
    if (pendingNextCardCost_ >= 0) {
        ApplyNextCardCost(pendingNextCardCost_);
    }
    DoDestroyList();
    return "You used " + card->name + "\n" + text;
}

std::string Battle::ExecutePlayerCardAction(PlayerCard& card, CreatureCard* target) {
    Tracker().PlayCard(card);
    if (card.exhaust) {
        state_.player->deck.exhaustCardsUsedThisFight.push_back(card.CopyWithoutPicture());
    }
    std::string text;
    if (card.healthCost > 0) {
        text = "You took " + std::to_string(state_.player->ModifyHealthCost(card.healthCost)) +
               " damage! ";
    }
    if (card.action) {
        text += card.action->Execute(target);
    }
    // The focus modifier keeps its value while the action runs and goes back to 1 only here.
    if (state_.resetFocus) {
        state_.focusStrengthModifier = 1;
        state_.resetFocus = false;
    }
    return text;
}

void Battle::PayForPlay(Player& player, int slot, const PlayerCard& card) {
    // Energy is charged before the temporary costs are reset below, so a discount on the played
    // card still counts.
    SetEnergy(state_.energyLeft - card.energyCost());
    std::vector<const PlayerCard*> othersHeld;
    for (size_t other = 0; other < state_.playerHand.size(); ++other) {
        const auto& inHand = state_.playerHand[other];
        // The played card's slot is skipped by its number, so only the other held cards weigh on
        // the health cost.
        if (static_cast<int>(other) == slot || !inHand) {
            continue;
        }
        othersHeld.push_back(inHand.get());
        if (BattleRules::FatigueIn(*inHand) && watcher_) {
            watcher_->FatigueBites(static_cast<int>(other));
        }
    }
    if (const auto amount = BattleRules::HealthCostOfPlay(player, card, othersHeld)) {
        ops_->DamagePlayer(*amount, false);
        // With this flag each creature is dealt the same amount as the player: a cost of 3 also
        // deals 3 to every one of them.
        if (player.healthCostIsAOEDamage) {
            for (CreatureCard* creature : Creatures()) {
                ops_->DealDamageToCreature(*creature, *amount, true);
            }
        }
    }
    // A next-card discount ends with the card that was played.
    for (const auto& inHand : state_.playerHand) {
        if (inHand) {
            inHand->tempEnergyCost = -1;
        }
    }
    if (watcher_) {
        watcher_->EnergyChanged();
    }
}

void Battle::playerCardPlayed(int slot, const std::shared_ptr<PlayerCard>& card) {
    auto& inSlot = state_.playerHand[static_cast<size_t>(slot)];
    if (inSlot != card) {
        // The card's own action already replaced it; what took its place stays.
        return;
    }
    if (card->consumable) {
        // Only the first card of this name leaves the original deck, so further copies stay. The
        // slot is emptied here rather than through ClearSlot because the watcher must get true for
        // a card that is used up.
        RemoveFirstByName(state_.player->deck.originalCards, card->name);
        if (watcher_) {
            watcher_->CardLeaving(*card, true);
        }
        inSlot.reset();
        DrawCard(true);
    } else if (card->leavesBehindCard) {
        // The card passed in is held by PlayCard, so its leavesBehindCard is still there after the
        // slot is cleared. What it leaves behind takes the place of a draw.
        ClearSlot(slot);
        PutCopyOfCardInHand(*card->leavesBehindCard);
    } else if (card->leavesBehindFourCards) {
        for (int i = 0; i < 4; ++i) {
            ClearSlot(i);
        }
        for (int i = 0; i < 4; ++i) {
            PutCopyOfCardInHand(*card->leavesBehindFourCards);
        }
    } else {
        ClearSlot(slot);
        DrawCard(true);
    }
}

void Battle::DiscardRandomCard() {
    // The upper bound is exclusive, giving slots 0 to 3. If the chosen slot is empty nothing is
    // discarded, but a card is still drawn.
    const int slot = Rolls().Range(0, 4);
    ClearSlot(slot);
    DrawCard(true);
}

// The whole hand is cleared before the first draw, so if the deck runs out midway only the newly
// drawn cards are passed to Shuffle as held.
void Battle::RedrawHand() {
    for (int slot = 0; slot < 4; ++slot) {
        ClearSlot(slot);
    }
    for (int i = 0; i < 4; ++i) {
        DrawCard(true);
    }
}

std::string Battle::ReplacePlayerCardAt(int slot, const PlayerCard& newCard) {
    if (slot < 0 || slot > 3) {
        return {};
    }
    const auto& old = state_.playerHand[static_cast<size_t>(slot)];
    // The name is copied now because old refers to the slot itself, which ClearSlot empties.
    std::string replaced = old ? old->name : "";
    ClearSlot(slot);
    PutCopyOfCardInHand(newCard);
    return replaced;
}

// Prefers a slot that does not already hold a card of the new name, and empty slots qualify. With
// the new card A and a hand of A, B, empty, A, the choice is between slots 1 and 2; with four As
// it is any slot.
std::string Battle::ReplaceRandomPlayerCard(const PlayerCard& newCard) {
    std::vector<int> candidates;
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = state_.playerHand[static_cast<size_t>(slot)];
        if (!card || card->name != newCard.name) {
            candidates.push_back(slot);
        }
    }
    auto& random = Rolls();
    const int slot =
        candidates.empty()
            ? random.Range(0, 4)
            : candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    return ReplacePlayerCardAt(slot, newCard);
}

// True replaces the cards whose action has a damage type, false those whose action has none. Empty
// slots and cards without an action stay either way. One paper card serves as the model, and each
// slot gets its own copy.
void Battle::ReplaceAttacks(bool attacks) {
    const auto paper = MakePaperCard();
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = state_.playerHand[static_cast<size_t>(slot)];
        if (!card || !card->action) {
            continue;
        }
        const bool isAttack = card->action->damageType != DamageType::none;
        if (isAttack == attacks) {
            ReplacePlayerCardAt(slot, *paper);
        }
    }
}

}  // namespace vf
