// The player's side of the battle: the hand, drawing, picking a card up and playing it.
#include <algorithm>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "combat/CardTracker.h"
#include "combat/HandCardVisual.h"
#include "content/BattleRules.h"
#include "content/Player.h"
#include "engine/Engine.h"
#include "online/EncounterStats.h"

namespace vf {

namespace {

// Children go one step above the card so that its texts and icons stay on top of it.
void SetCardOrder(engine::Entity& visual, int order) {
    visual.drawOrder = order;
    for (const auto& child : visual.Children()) {
        child->drawOrder = order + 1;
    }
}

std::string CardIcon(const PlayerCard& card) {
    return "Cards/" + card.artName;
}

}  // namespace

// Subtracts the battle root's place: a touch at world (1, -998) with the root at (0, -1000)
// becomes (1, 2).
engine::Vec2 CardManager::ToBattle(engine::Vec2 screenPoint) const {
    return scene_.ScreenToWorld(screenPoint) - root_.WorldPosition();
}

engine::Vec2 CardManager::ToScreen(engine::Vec2 battlePoint) const {
    return scene_.WorldToScreen(root_.WorldPosition() + battlePoint);
}

std::vector<PlayerCard*> CardManager::HandCards() const {
    return state_.HandCards();
}

int CardManager::CardsPlayedThisTurn() const {
    return CardTracker::Instance().cardsPlayedThisTurn;
}

// Only the hand lets go of the card here. A caller holding its own pointer, as PlayerCardReleased
// does, can still read it, but its obj is null.
void CardManager::ClearSlot(int slot) {
    auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (card && card->obj) {
        card->obj->Destroy();
        card->obj = nullptr;
    }
    card.reset();
}

// Takes the first empty slot. The hand holds a copy with its own picture, so the card passed in is
// never tied to a screen object.
int CardManager::PutCopyOfCardInHand(const PlayerCard& card) {
    for (size_t slot = 0; slot < state_.playerHand.size(); ++slot) {
        if (state_.playerHand[slot]) {
            continue;
        }
        std::shared_ptr<PlayerCard> copy = card.CopyWithoutPicture();
        copy->obj = &BuildHandCardVisual(view_.screen.hand, *copy, BattleScreen::HandSlots[slot],
                                         view_.screen.floorIndex);
        copy->obj->Rename("HandCard" + std::to_string(slot));
        state_.playerHand[slot] = std::move(copy);
        UpdateHandCosts();
        return static_cast<int>(slot);
    }
    return 0;
}

int CardManager::DrawCard(bool checkEnergy) {
    auto& deck = state_.player->deck;
    if (deck.cards.empty()) {
        // The cards still held are passed along so that the reshuffle can leave them out of the
        // new draw pile.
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
        scene_.GetEngine().GetLog().Info("No card left to draw.");
        return -1;
    }
    // Keeps its own pointer, since the next line erases the pile's.
    const auto top = deck.cards.front();
    deck.cards.erase(deck.cards.begin());
    const int slot = PutCopyOfCardInHand(*top);
    // With nothing left that can be played, the clock is highlighted as a hint to end the turn.
    if (checkEnergy && !canPlayAnyCards()) {
        view_.screen.clock.picture = "HighlightedClock";
    }
    return slot;
}

void CardManager::UpdateHandCosts() {
    for (const auto& card : state_.playerHand) {
        if (card) {
            // A card without a health cost shows 0 and skips ModifyHealthCost, so the player's
            // modifiers cannot make it look costly.
            ShowHandCardCosts(*card, card->healthCost > 0
                                         ? state_.player->ModifyHealthCost(card->healthCost)
                                         : 0);
        }
    }
}

void CardManager::updateEnergy(int energy) {
    state_.energyLeft = energy;
    ShowEnergy();
    UpdateHandCosts();
}

// Returns the first slot whose card contains the point, or -1. Entities are tested in world units,
// hence the root's position is added back.
int CardManager::HandSlotAt(engine::Vec2 point) const {
    const engine::Vec2 world = root_.WorldPosition() + point;
    for (size_t slot = 0; slot < state_.playerHand.size(); ++slot) {
        const auto& card = state_.playerHand[slot];
        if (card && card->obj && card->obj->Contains(world)) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

void CardManager::GrabPlayerCard(engine::Vec2 point) {
    CloseInfoPanel();
    HidePlayerCardCanvas();
    // A value of -1 means no card is held. It is set before any early return, so that a press
    // beside the cards, or on one too expensive, ends as a possible clock touch in OnPress.
    view_.movingCardIndex = -1;
    const int slot = HandSlotAt(point);
    if (slot < 0) {
        return;
    }
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (state_.energyLeft < card->energyCost()) {
        showNotEnoughEnergyMsg();
        return;
    }
    engine::Entity& visual = *card->obj;
    visual.scale = {playerCardScaleFactor, playerCardScaleFactor};
    visual.position = point;
    // Order 25 keeps the held card above resting cards at 14 and an acting creature at 20.
    SetCardOrder(visual, 25);
    view_.panStart = point;
    view_.movingCardIndex = slot;
    NoiseMaker::Instance().Play("Button");
    const PlayerCard* held = card.get();
    StartOn(visual, engine::After(0.35, [this, slot, held] {
                // The card may have been played within the 0.35 seconds. held is compared with the
                // slot first and read only on a match, so a card that is gone is not touched.
                if (view_.movingCardIndex == slot &&
                    state_.playerHand[static_cast<size_t>(slot)].get() == held &&
                    !view_.isInfoPanelShowing) {
                    UpdateTopPanel(CardIcon(*held), held->GetDescription());
                }
            }));
}

void CardManager::MovePlayerCard(engine::Vec2 offset) {
    if (view_.movingCardIndex < 0) {
        return;
    }
    // The offset is measured from where the press began, not from the last frame, so no error
    // builds up: panStart (1, -2) with offset (0.5, 3) puts the card at (1.5, 1).
    state_.playerHand[static_cast<size_t>(view_.movingCardIndex)]->obj->position =
        view_.panStart + offset;
}

// Tests two points, a third of a unit above and below the card's centre, and one inside the
// creature is enough. This lets a card count before its centre is over the figure.
bool CardManager::isPlayerCardOnCreature(const PlayerCard& card,
                                         const CreatureCard& creature) const {
    if (!card.obj || !creature.obj) {
        return false;
    }
    const engine::Vec2 centre = card.obj->WorldPosition();
    return creature.obj->Contains(centre + engine::Vec2{0, 1.0f / 3}) ||
           creature.obj->Contains(centre - engine::Vec2{0, 1.0f / 3});
}

// At most one creature is enlarged: the first match in list order. PlayReleasedCard searches in
// the same order, so the enlarged one is the one that gets hit.
void CardManager::EnlargeCreatureIfHovering() {
    if (view_.movingCardIndex < 0) {
        return;
    }
    const auto& card = state_.playerHand[static_cast<size_t>(view_.movingCardIndex)];
    bool enlarged = false;
    for (const auto& creature : state_.creatureCards) {
        const bool over =
            !card->untargeted && !enlarged && isPlayerCardOnCreature(*card, *creature);
        const float size = over ? creatureCardScaleFactor : creatureCardOriginalScale;
        creature->obj->scale = {size, size};
        enlarged = enlarged || over;
    }
}

void CardManager::ReturnCardToSlot(int slot) {
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (!card || !card->obj) {
        return;
    }
    card->obj->scale = {1, 1};
    SetCardOrder(*card->obj, 14);
    StartOn(*card->obj,
            anim::MoveTo(*card->obj, BattleScreen::HandSlots[static_cast<size_t>(slot)], 0.01));
}

// Needs a held card, which OnPress checks before calling.
void CardManager::PlayerCardReleased(engine::Vec2 point) {
    const int slot = view_.movingCardIndex;
    // A copied pointer, not a reference, because the action or playerCardPlayed may empty the slot
    // while the card is still in use.
    const auto card = state_.playerHand[static_cast<size_t>(slot)];
    const bool inPlayArea = view_.screen.cardPlayableArea.Contains(point);
    if (inPlayArea) {
        view_.canInfoPanelsPopUp = false;
    }
    // Checked again at release, as energy or cost may have changed since the card was picked up.
    if (state_.energyLeft < card->energyCost()) {
        ReturnCardToSlot(slot);
        view_.movingCardIndex = -1;
        NoiseMaker::Instance().Play("No Energy");
        showNotEnoughEnergyMsg();
        return;
    }
    // The action runs first, then the payment, then the slot is refilled. Dead creatures are
    // cleared last because the health cost can also strike creatures.
    if (PlayReleasedCard(*card, inPlayArea)) {
        PayForPlay(slot, *card);
        playerCardPlayed(slot, card);
    } else {
        ReturnCardToSlot(slot);
    }
    DoDestroyList();
    view_.movingCardIndex = -1;
}

// An untargeted card needs only to be dropped in the play area; any other needs a creature under
// it, wherever it is released. A false result sends the card back to its slot at no cost.
bool CardManager::PlayReleasedCard(PlayerCard& card, bool inPlayArea) {
    if (card.untargeted) {
        for (const auto& creature : state_.creatureCards) {
            creature->obj->scale = {creatureCardOriginalScale, creatureCardOriginalScale};
        }
        if (inPlayArea) {
            ExecutePlayerCardAction(card, nullptr);
        }
        return inPlayArea;
    }
    for (const auto& creature : state_.creatureCards) {
        if (isPlayerCardOnCreature(card, *creature)) {
            creature->obj->scale = {creatureCardOriginalScale, creatureCardOriginalScale};
            ExecutePlayerCardAction(card, creature.get());
            return true;
        }
    }
    UpdateTopPanel(CardIcon(card), "That card can only be played on an enemy.");
    return false;
}

// The cost is read before the loop below resets tempEnergyCost, because the played card is usually
// still in the hand and would lose its own discount.
void CardManager::PayForPlay(int slot, const PlayerCard& card) {
    updateEnergy(state_.energyLeft - card.energyCost());
    PayHealthCost(slot, card);
    // A next-card discount ends with the card that was played.
    for (const auto& inHand : state_.playerHand) {
        if (inHand) {
            inHand->tempEnergyCost = -1;
        }
    }
    UpdateHandCosts();
}

void CardManager::ExecutePlayerCardAction(PlayerCard& card, CreatureCard* target) {
    // Registered before the action runs, so an action that consults the tracker finds this card
    // already reported.
    CardTracker::Instance().PlayCard(card);
    EncounterStats::Instance().CardPlayed(card.name);
    if (card.exhaust) {
        // A copy is kept because the card in the hand is about to lose its slot and picture.
        state_.player->deck.exhaustCardsUsedThisFight.push_back(card.CopyWithoutPicture());
    }
    std::string text;
    if (card.healthCost > 0) {
        // Only the message is made here; PayHealthCost takes the health afterwards.
        text = "You took " + std::to_string(state_.player->ModifyHealthCost(card.healthCost)) +
               " damage! ";
    }
    if (card.action) {
        text += card.action->Execute(target);
    }
    auto& audio = NoiseMaker::Instance();
    if (!card.untargeted) {
        audio.PlayRandomMonsterReactionSound();
    }
    audio.Play(card.audioClip);
    UpdateTopPanel(CardIcon(card), "You used " + card.name + "\n" + text);
    // A focus multiplier marked as used falls back to 1 once this card is done, so the next card
    // hits normally.
    if (state_.resetFocus) {
        state_.focusStrengthModifier = 1;
        state_.resetFocus = false;
    }
}

// The cost depends on the other cards held as well, so the played one is left out by its slot.
// Cards that add fatigue shake to show where the damage comes from.
void CardManager::PayHealthCost(int slot, const PlayerCard& card) {
    std::vector<const PlayerCard*> othersHeld;
    for (size_t other = 0; other < state_.playerHand.size(); ++other) {
        const auto& inHand = state_.playerHand[other];
        if (static_cast<int>(other) == slot || !inHand) {
            continue;
        }
        othersHeld.push_back(inHand.get());
        if (BattleRules::FatigueIn(*inHand) && inHand->obj) {
            Shake(*inHand->obj, BattleScreen::HandSlots[other]);
        }
    }
    const auto amount = BattleRules::HealthCostOfPlay(*state_.player, card, othersHeld);
    // No amount means the play costs no health, and neither the player nor the creatures are hit.
    if (!amount) {
        return;
    }
    // Passing false for useBlock makes the player pay in health even with block up.
    DamagePlayer(*amount, false);
    if (state_.player->healthCostIsAOEDamage) {
        for (CreatureCard* creature : Creatures()) {
            DealDamageToCreature(*creature, *amount, true);
        }
    }
}

// Settles what fills the slot: a consumable or ordinary card is followed by a draw, while a card
// that leaves others behind puts those in the hand and draws nothing.
void CardManager::playerCardPlayed(int slot, const std::shared_ptr<PlayerCard>& card) {
    auto& inSlot = state_.playerHand[static_cast<size_t>(slot)];
    if (inSlot != card) {
        // The card's own action already replaced it; what took its place stays.
        return;
    }
    if (card->consumable) {
        // Taken out of originalCards as well, so the card is gone after this battle too.
        RemoveFirstByName(state_.player->deck.originalCards, card->name);
        if (card->obj) {
            engine::Entity& fading = *card->obj;
            // The card lets go of its picture without destroying it, so the figure can crumble
            // while the slot is already refilled.
            card->obj = nullptr;
            StartOn(fading, anim::Crumble(fading));
        }
        inSlot.reset();
        DrawCard(true);
    } else if (card->leavesBehindCard) {
        ClearSlot(slot);
        PutCopyOfCardInHand(*card->leavesBehindCard);
    } else if (card->leavesBehindFourCards) {
        // All four slots are emptied before any is filled; clearing and filling in one loop would
        // wipe copies just placed.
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

void CardManager::showNotEnoughEnergyMsg() {
    UpdateTopPanel("Energy", notEnoughEnergyMsg);
    // The clock blinks only when no card at all can be played; otherwise a cheaper one is still an
    // option.
    if (!canPlayAnyCards()) {
        StartOn(view_.screen.clock,
                anim::BlinkClock(view_.screen.clock, "Clock", "HighlightedClock"));
    }
}

void CardManager::OnPress(const engine::Gesture& gesture) {
    const engine::Vec2 point = ToBattle(gesture.point);
    switch (gesture.state) {
        case engine::GestureState::Began:
            if (state_.isPlayersTurn && state_.battleMode) {
                GrabPlayerCard(point);
            }
            // Started whoever's turn it is, so info panels can also be opened while the creatures
            // act.
            StartHere(InfoPanelTimer(gesture.start));
            break;
        case engine::GestureState::Executing:
            if (state_.isPlayersTurn) {
                // Both points go through ToBattle, so the drag offset is in battle units and not
                // in pixels.
                MovePlayerCard(point - ToBattle(gesture.start));
                EnlargeCreatureIfHovering();
                if (gesture.delta != engine::Vec2{}) {
                    HidePlayerCardCanvas();
                }
            }
            break;
        case engine::GestureState::Ended:
            // A finished battle is left first, so the touch that dismisses the victory screen does
            // not also play a card or end a turn.
            if (!CheckEncounterDone() && state_.isPlayersTurn) {
                if (view_.movingCardIndex < 0) {
                    EndTurnIfClockTouched(point);
                } else {
                    PlayerCardReleased(point);
                }
            }
            HidePlayerCardCanvas();
            break;
    }
}

void CardManager::OnTap(const engine::Gesture& gesture) {
    const engine::Vec2 world = root_.WorldPosition() + ToBattle(gesture.point);
    // The close button comes before everything else, so closing a panel neither opens a new one
    // nor ends the turn.
    if (view_.screen.infoPanelCloseButton.Shown() &&
        view_.screen.infoPanelCloseButton.Contains(world)) {
        CloseInfoPanel();
        return;
    }
    StartHere(InfoPanelTimer(gesture.start));
    if (CheckEncounterDone()) {
        return;
    }
    if (state_.isPlayersTurn) {
        EndTurnIfClockTouched(ToBattle(gesture.point));
    }
}

}  // namespace vf
