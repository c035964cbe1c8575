// The operations through which cards, creature actions and effects change the battle.
#include <algorithm>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "combat/PaperCard.h"
#include "content/BattleRules.h"
#include "content/Player.h"
#include "engine/Engine.h"

namespace vf {

// Focus is applied before the creature's defences, and the screen shake goes by that focused
// number: 21 shakes the screen, 20 does not, even if the defences then absorb part of it. A
// creature brought down is only marked by HitCreature, not removed, so the reference stays valid
// for the health bar and the spin below.
int CardManager::DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) {
    const int focused =
        BattleRules::Focused(damage, useFocusStrength, state_.focusStrengthModifier);
    if (focused > 20) {
        ShakeScreen();
    }
    const int dealt = state_.HitCreature(creature, focused);
    creature.UpdateHealthBar();
    // A creature without a picture still takes the hit; only the spin is left out.
    if (creature.obj) {
        StartOn(*creature.obj, anim::Spin(*creature.obj));
    }
    return dealt;
}

void CardManager::DamagePlayer(int damage, bool useBlock) {
    ShakeScreen();
    StartHere(engine::After(PlayerHurtSoundDelay,
                            [] { NoiseMaker::Instance().PlayRandomPlayerReactionSound(); }));
    Player& player = *state_.player;
    const PlayerHit hit = BattleRules::HitPlayer(player, damage, useBlock);
    if (!hit.fullyBlocked) {
        // Health is read after HitPlayer has applied the blow, so a player left with 9 gets
        // majorScreenRedFlash and one left with 10 gets minorScreenRedFlash. A fully blocked hit
        // gives no flash, though the screen shake and the sound have already been started.
        const float step = player.health <= 9 ? majorScreenRedFlash : minorScreenRedFlash;
        StartOn(view_.screen.damageOverlay, anim::RedFlash(view_.screen.damageOverlay, step));
    }
    UpdateDefenseText();
    if (player.health <= 0) {
        // Several hits can land once health is at 0 or below. Setting the flag before the routine
        // starts lets just the first of them begin DeathRoutine.
        if (!deathRoutineStarted_) {
            deathRoutineStarted_ = true;
            StartHere(DeathRoutine());
        }
    } else {
        ShowPlayerStats();
    }
}

void CardManager::HealPlayer(int amount) {
    BattleRules::HealPlayer(*state_.player, amount);
    ShowPlayerStats();
    // Healing outside the player's turn still changes the numbers but does not shake the health
    // text.
    if (state_.isPlayersTurn) {
        Shake(view_.screen.currentHealthText, BattleScreen::HealthTextPlace);
    }
}

void CardManager::IncreaseDefense(int defense) {
    BattleRules::AddBlock(*state_.player, defense);
    UpdateDefenseText();
    Shake(view_.screen.armorText, BattleScreen::ArmorTextPlace);
}

void CardManager::UpdateDefenseText() {
    view_.ShowBlock(*state_.player);
}

void CardManager::GainEnergy(int amount) {
    // The lambda takes the manager and the amount as parameters instead of capturing them. A
    // coroutine keeps its parameters in its own frame, while captures live in the lambda object,
    // which is gone by the time the first wait ends.
    StartHere([](CardManager& self, int n) -> engine::Routine {
        co_await engine::Wait{0.1};
        for (int i = 0; i < n; ++i) {
            // Energy goes up one point at a time from the value of that moment, so spending
            // between steps is respected. With 3 energy and a gain of 2, spending 1 after the
            // first step gives 3, 4, 3, 4. An amount of 0 or less adds nothing.
            self.updateEnergy(self.state_.energyLeft + 1);
            co_await engine::Wait{0.1};
        }
    }(*this, amount));
}

void CardManager::SetNextCardCost(int cost) {
    StartHere([](CardManager& self, int n) -> engine::Routine {
        // The cost goes to the cards in the hand one frame later, not to those held at the call.
        // Cards that arrive after that frame are not changed by it.
        co_await engine::NextFrame{};
        for (const auto& card : self.state_.playerHand) {
            if (card) {
                card->tempEnergyCost = n;
            }
        }
        self.UpdateHandCosts();
    }(*this, cost));
}

void CardManager::HealAllCreatures(int amount) {
    for (const auto& creature : state_.creatureCards) {
        creature->Heal(amount);
        creature->UpdateHealthBar();
        if (creature->obj) {
            StartOn(*creature->obj, anim::Spin(*creature->obj));
        }
    }
}

void CardManager::EffectAllCreatures(const Effect& effect) {
    for (const auto& creature : state_.creatureCards) {
        // Each creature gets its own copy, so the caller's effect is not shared between them.
        creature->AddEffect(effect.copy());
    }
}

int CardManager::GetNumBurningMonsters() const {
    return static_cast<int>(std::count_if(state_.creatureCards.begin(), state_.creatureCards.end(),
                                          [](const auto& c) { return c->HasEffect("Burning"); }));
}

int CardManager::TaxMonsters(int amount) {
    // The count takes in creatures that are brought down but not yet cleaned up, since they stay
    // in creatureCards until then.
    const int gold = BattleRules::TaxCreatures(*state_.player, amount,
                                               static_cast<int>(state_.creatureCards.size()));
    for (const auto& creature : state_.creatureCards) {
        ShakeCreature(*creature);
    }
    return gold;
}

void CardManager::PlayerLoseGold(int amount) {
    BattleRules::LoseGold(*state_.player, amount);
}

void CardManager::DiscardRandomCard() {
    // The upper bound of Range is exclusive, so this picks slots 0 to 3.
    const int slot = scene_.GetEngine().GlobalRandom().Range(0, 4);
    ClearSlot(slot);
    DrawCard(true);
}

void CardManager::ReshuffleDeck() {
    StartHere(engine::After(0.25, [this] {
        // All four slots are emptied before the first draw. Clearing and drawing slot by slot
        // could throw away a card that had just been drawn.
        for (int slot = 0; slot < 4; ++slot) {
            ClearSlot(slot);
        }
        for (int i = 0; i < 4; ++i) {
            DrawCard(true);
        }
    }));
}

// Returns the name of the card that was replaced. An empty string can mean a slot outside 0 to 3,
// where the hand is left alone, or an empty slot, where the new card is still dealt. The slot is
// not passed to PutCopyOfCardInHand, which places the copy itself.
std::string CardManager::ReplacePlayerCardAt(int slot, const PlayerCard& newCard) {
    if (slot < 0 || slot > 3) {
        return {};
    }
    // The name is copied out first because ClearSlot takes the card out of the slot.
    std::string replaced = state_.playerHand[static_cast<size_t>(slot)]
                               ? state_.playerHand[static_cast<size_t>(slot)]->name
                               : "";
    ClearSlot(slot);
    PutCopyOfCardInHand(newCard);
    return replaced;
}

std::string CardManager::ReplaceRandomPlayerCard(const PlayerCard& newCard) {
    std::vector<int> candidates;
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = state_.playerHand[static_cast<size_t>(slot)];
        // Slots already holding a card of the new card's name are passed over, so that the
        // replacement changes something. For a new Paper and a hand of Paper, empty, Sword, Paper,
        // the candidates are slots 1 and 2. If all four match, one of the four is picked.
        if (!card || card->name != newCard.name) {
            candidates.push_back(slot);
        }
    }
    auto& random = scene_.GetEngine().GlobalRandom();
    const int slot =
        candidates.empty()
            ? random.Range(0, 4)
            : candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    return ReplacePlayerCardAt(slot, newCard);
}

// With attacks true this turns cards whose action deals damage into paper; with false, those whose
// action has damage type none. Cards without an action are kept either way. The hand is examined
// after the wait, so cards played or drawn meanwhile are taken into account.
engine::Routine CardManager::ReplaceAttacksLater(bool attacks) {
    co_await engine::Wait{0.25};
    const auto paper = MakePaperCard();
    for (int slot = 0; slot < 4; ++slot) {
        // This is a reference to the slot itself, which ReplacePlayerCardAt changes, so the card
        // must not be read through it after that call.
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

void CardManager::CreatureDisarmPlayer() {
    StartHere(ReplaceAttacksLater(true));
}

void CardManager::CreatureUnshieldPlayer() {
    StartHere(ReplaceAttacksLater(false));
}

void CardManager::Shake(engine::Entity& target, engine::Vec2 home) {
    // The resting place is passed in rather than read from the target, so a shake begun during
    // another does not take a displaced position as home. The random numbers come from
    // CosmeticRandom, apart from the GlobalRandom that picks cards.
    StartOn(target, anim::Shake(target, home, scene_.GetEngine().CosmeticRandom()));
}

void CardManager::ShakeScreen() {
    Shake(root_, BattleOrigin);
}

void CardManager::ShakeCreature(CreatureCard& target) {
    const int slot = state_.SlotOf(target);
    // A creature no longer in the battle has slot -1, which must not reach the array index.
    if (target.obj && slot >= 0) {
        Shake(*target.obj, BattleScreen::CreatureSlots[static_cast<size_t>(slot)]);
    }
}

void CardManager::PlayAnimation(const std::string& animation, CreatureCard& target) {
    // "Shake" moves the creature's own picture; any other name is used as a picture under
    // VisualEffects/.
    if (animation == "Shake") {
        ShakeCreature(target);
        return;
    }
    auto& visual = view_.screen.effects.AddChild("VisualEffect");
    visual.picture = "VisualEffects/" + animation;
    visual.position = target.obj ? target.obj->position : engine::Vec2{};
    visual.size = BattleScreen::CreatureSize;
    visual.drawOrder = 30;
    // The effect is drawn over the creature but lets presses through to what lies beneath.
    visual.hitTestable = false;
    StartOn(visual, anim::DestroyAfter(visual, 1.5));
}

}  // namespace vf
