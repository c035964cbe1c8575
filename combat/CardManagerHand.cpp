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

// Turns touches into card plays. A press grabs the card under the finger, movement drags it and
// highlights a creature, and release plays it or sends it back to its slot. view_.movingCardIndex
// ties these steps together: it holds the slot of the held card, or -1 when none is held. Rules
// and payment go through battle_, and the Card and Energy methods bring the picture in line with
// the hand. Points are in battle coordinates, relative to root_, unless converted to world ones.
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

// Reads root_'s position at each call, because ShakeScreen moves it. With root_ at (2, 1), a touch
// at world (5, 4) becomes (3, 3).
engine::Vec2 CardManager::ToBattle(engine::Vec2 screenPoint) const {
    return scene_.ScreenToWorld(screenPoint) - root_.WorldPosition();
}

engine::Vec2 CardManager::ToScreen(engine::Vec2 battlePoint) const {
    return scene_.WorldToScreen(root_.WorldPosition() + battlePoint);
}

std::vector<PlayerCard*> CardManager::HandCards() const {
    return battle_.HandCards();
}

int CardManager::CardsPlayedThisTurn() const {
    return battle_.CardsPlayedThisTurn();
}

void CardManager::CardEntered(int slot, PlayerCard& card) {
    const auto& layout = view_.screen.layout;
    card.obj = &BuildHandCardVisual(view_.screen.hand, card,
                                    {layout.handSlots[static_cast<size_t>(slot)], layout.cardSize},
                                    view_.screen.floorIndex);
    card.obj->Rename("HandCard" + std::to_string(slot));
    UpdateHandCosts();
}

// Clearing obj before the crumble starts makes HandSlotAt and ReturnCardToSlot pass over the card
// while its old figure is still on screen.
void CardManager::CardLeaving(PlayerCard& card, bool crumbles) {
    if (!card.obj) {
        return;
    }
    engine::Entity& visual = *card.obj;
    card.obj = nullptr;
    if (crumbles) {
        StartOn(visual, anim::Crumble(visual));
    } else {
        visual.Destroy();
    }
}

void CardManager::HandUnaffordable() {
    view_.screen.clock.picture = "HighlightedClock";
}

void CardManager::EnergyChanged() {
    ShowEnergy();
    UpdateHandCosts();
}

void CardManager::FatigueBites(int slot) {
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (card && card->obj) {
        Shake(*card->obj, view_.screen.layout.handSlots[static_cast<size_t>(slot)]);
    }
}

// A card without a positive health cost is shown with 0 and never reaches ModifyHealthCost. Empty
// slots are skipped.
void CardManager::UpdateHandCosts() {
    for (const auto& card : state_.playerHand) {
        if (card) {
            ShowHandCardCosts(*card, card->healthCost > 0
                                         ? state_.player->ModifyHealthCost(card->healthCost)
                                         : 0);
        }
    }
}

// Takes the new total, not a change; GainEnergy therefore passes energyLeft + 1.
void CardManager::updateEnergy(int energy) {
    battle_.SetEnergy(energy);
}

// Returns -1 when no card is hit. Where cards overlap, the lowest slot wins. The point is moved to
// world coordinates first, since the figures' bounds are compared there.
int CardManager::HandSlotAt(engine::Vec2 point) const {
    const engine::Vec2 world = root_.WorldPosition() + point;
    for (size_t slot = 0; slot < state_.playerHand.size(); ++slot) {
        const auto& card = state_.playerHand[slot];
        if (!card || !card->obj) {
            continue;
        }
        // The held card is drawn lifted; it is still found under the finger that holds it.
        engine::Rect box = card->obj->Bounds();
        if (static_cast<int>(slot) == view_.movingCardIndex) {
            box.centre = box.centre - BattleScreen::HeldCardLift;
        }
        if (box.Contains(world)) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

void CardManager::GrabPlayerCard(engine::Vec2 point) {
    CloseInfoPanel();
    HidePlayerCardCanvas();
    // Cleared before the search so that HandSlotAt does not apply the held-card correction to a
    // card lying in its slot.
    view_.movingCardIndex = -1;
    const int slot = HandSlotAt(point);
    if (slot < 0) {
        return;
    }
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    // Energy equal to the cost is enough: with 2 left, a card costing 2 can be lifted and one
    // costing 3 cannot.
    if (state_.energyLeft < card->energyCost()) {
        showNotEnoughEnergyMsg();
        return;
    }
    engine::Entity& visual = *card->obj;
    visual.scale = {playerCardScaleFactor, playerCardScaleFactor};
    visual.position = point + BattleScreen::HeldCardLift;
    SetCardOrder(visual, 25);
    view_.panStart = point;
    view_.movingCardIndex = slot;
    NoiseMaker::Instance().Play("Button");
    const PlayerCard* held = card.get();
    StartOn(visual, engine::After(0.35, [this, slot, held] {
                // The finger may have let go, or the slot may hold another card, by the time the
                // delay ends. The stored pointer is compared with the slot's card before it is
                // used.
                if (view_.movingCardIndex == slot &&
                    state_.playerHand[static_cast<size_t>(slot)].get() == held &&
                    !view_.isInfoPanelShowing) {
                    UpdateTopPanel(CardIcon(*held), held->GetDescription());
                }
            }));
}

// The offset counts from the start of the gesture, not from the last move, so steps do not add up.
// From panStart (1, 2), an offset of (0, 3) puts the card at (1, 5) plus the lift.
void CardManager::MovePlayerCard(engine::Vec2 offset) {
    if (view_.movingCardIndex < 0) {
        return;
    }
    state_.playerHand[static_cast<size_t>(view_.movingCardIndex)]->obj->position =
        view_.panStart + offset + BattleScreen::HeldCardLift;
}

bool CardManager::isPlayerCardOnCreature(const PlayerCard& card,
                                         const CreatureCard& creature) const {
    if (!card.obj || !creature.obj) {
        return false;
    }
    // A held card acts where the finger is, below the lifted picture.
    const engine::Vec2 centre = card.obj->WorldPosition() - BattleScreen::HeldCardLift;
    // Probes a third of a unit above and below the finger, and one hit is enough. For a finger at
    // height 5 the probes are at about 5.33 and 4.67.
    return creature.obj->Contains(centre + engine::Vec2{0, 1.0f / 3}) ||
           creature.obj->Contains(centre - engine::Vec2{0, 1.0f / 3});
}

void CardManager::EnlargeCreatureIfHovering() {
    if (view_.movingCardIndex < 0) {
        return;
    }
    const auto& card = state_.playerHand[static_cast<size_t>(view_.movingCardIndex)];
    const engine::Entity* target = nullptr;
    for (const auto& creature : state_.creatureCards) {
        // Once a target is found the remaining creatures fail this test and get their original
        // size back, so at most one is enlarged. An untargeted card enlarges none and clears the
        // mark.
        const bool over = !card->untargeted && !target && isPlayerCardOnCreature(*card, *creature);
        const float size = over ? creatureCardScaleFactor : creatureCardOriginalScale;
        creature->obj->scale = {size, size};
        if (over) {
            target = creature->obj;
        }
    }
    view_.screen.MarkTarget(target);
}

// Undoes the enlargement and raised drawing order given by GrabPlayerCard, then slides the card
// home.
void CardManager::ReturnCardToSlot(int slot) {
    const auto& card = state_.playerHand[static_cast<size_t>(slot)];
    if (!card || !card->obj) {
        return;
    }
    card->obj->scale = {1, 1};
    SetCardOrder(*card->obj, 14);
    StartOn(
        *card->obj,
        anim::MoveTo(*card->obj, view_.screen.layout.handSlots[static_cast<size_t>(slot)], 0.01));
}

// Needs a held card, which OnPress checks before calling.
void CardManager::PlayerCardReleased(engine::Vec2 point) {
    view_.screen.MarkTarget(nullptr);
    const int slot = view_.movingCardIndex;
    // Copies the smart pointer, so the card stays alive until the end of this method even if its
    // slot is emptied.
    const auto card = state_.playerHand[static_cast<size_t>(slot)];
    const bool inPlayArea = view_.screen.layout.cardPlayableArea.Contains(point);
    if (inPlayArea) {
        view_.canInfoPanelsPopUp = false;
    }
    // Checked again because energy or cost can change between the grab and the release.
    if (state_.energyLeft < card->energyCost()) {
        ReturnCardToSlot(slot);
        view_.movingCardIndex = -1;
        NoiseMaker::Instance().Play("No Energy");
        showNotEnoughEnergyMsg();
        return;
    }
    // The action runs before PayForPlay, so it still sees the energy from before the payment. A
    // refused card costs nothing and goes back to its slot.
    if (PlayReleasedCard(*card, inPlayArea, view_.screen.OnHand(point))) {
        battle_.PayForPlay(*state_.player, slot, *card);
        battle_.playerCardPlayed(slot, card);
    } else {
        ReturnCardToSlot(slot);
    }
    DoDestroyList();
    view_.movingCardIndex = -1;
}

// Tells the caller whether the card was played. An untargeted card needs only the play area; a
// targeted one ignores it and needs a creature under the finger.
bool CardManager::PlayReleasedCard(PlayerCard& card, bool inPlayArea, bool onHand) {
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
            // Returning at once matters because the action may have changed the creature list this
            // loop walks.
            return true;
        }
    }
    if (!onHand) {
        UpdateTopPanel(CardIcon(card), "That card can only be played on an enemy.");
    }
    return false;
}

// The target is null for untargeted cards, which also play no monster reaction sound.
void CardManager::ExecutePlayerCardAction(PlayerCard& card, CreatureCard* target) {
    EncounterStats::Instance().CardPlayed(card.name);
    const std::string text = battle_.ExecutePlayerCardAction(card, target);
    auto& audio = NoiseMaker::Instance();
    if (!card.untargeted) {
        audio.PlayRandomMonsterReactionSound();
    }
    audio.Play(card.audioClip);
    UpdateTopPanel(CardIcon(card), "You used " + card.name + "\n" + text);
}

void CardManager::showNotEnoughEnergyMsg() {
    UpdateTopPanel("Energy", notEnoughEnergyMsg);
    // The clock blinks only when no card can be played, pointing at ending the turn; otherwise the
    // message alone is shown.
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
            StartHere(InfoPanelTimer(gesture.start));
            break;
        case engine::GestureState::Executing:
            if (state_.isPlayersTurn) {
                // Both points are converted in the same call, so root_'s position cancels out and
                // a screen shake does not alter the drag distance.
                MovePlayerCard(point - ToBattle(gesture.start));
                EnlargeCreatureIfHovering();
                if (gesture.delta != engine::Vec2{}) {
                    HidePlayerCardCanvas();
                }
            }
            break;
        case engine::GestureState::Ended:
            // The encounter check comes first, so a finished battle neither plays the card nor
            // ends the turn. A release while holding a card is never taken as a touch on the
            // clock.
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
    if (view_.screen.infoPanelCloseButton.Shown() &&
        view_.screen.infoPanelCloseButton.Contains(world)) {
        CloseInfoPanel();
        // A tap that closes the panel stops here, so it cannot also end the turn or start the
        // panel timer again.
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
