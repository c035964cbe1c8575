// The operations through which cards, creature actions and effects change the battle.
#include <algorithm>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "content/BattleRules.h"
#include "content/Player.h"
#include "engine/Engine.h"

namespace vf {

// Carries out battle changes by passing each one to battle_, then showing the result with health
// bars, shakes, flashes and sounds. Figures may be absent, so they are tested before being
// animated. Several operations run later as coroutines or timers, because the caller may be a card
// or creature action still in progress. Those delayed parts read the battle state when they run,
// not when they were requested.
int CardManager::DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) {
    // Judged on the focused damage before the blow is applied: 21 shakes the screen, 20 does not.
    if (BattleRules::Focused(damage, useFocusStrength, state_.focusStrengthModifier) > 20) {
        ShakeScreen();
    }
    const int dealt = battle_.DealDamageToCreature(creature, damage, useFocusStrength);
    creature.UpdateHealthBar();
    if (creature.obj) {
        StartOn(*creature.obj, anim::Spin(*creature.obj));
    }
    return dealt;
}

// The shake and the hurt sound come with each hit, even a fully blocked one; the red flash needs
// damage to get through.
void CardManager::DamagePlayer(int damage, bool useBlock) {
    ShakeScreen();
    StartHere(engine::After(PlayerHurtSoundDelay,
                            [] { NoiseMaker::Instance().PlayRandomPlayerReactionSound(); }));
    Player& player = *state_.player;
    const PlayerHit hit = battle_.DamagePlayer(player, damage, useBlock);
    if (!hit.fullyBlocked) {
        // Health is read after the hit: 9 or less picks the major flash, 10 the minor one.
        const float step = player.health <= 9 ? majorScreenRedFlash : minorScreenRedFlash;
        StartOn(view_.screen.damageOverlay, anim::RedFlash(view_.screen.damageOverlay, step));
    }
    UpdateDefenseText();
    if (player.health <= 0) {
        // Further hits can arrive once health is at 0; the flag keeps them from starting the death
        // routine twice.
        if (!deathRoutineStarted_) {
            deathRoutineStarted_ = true;
            StartHere(DeathRoutine());
        }
    } else {
        ShowPlayerStats();
    }
}

void CardManager::HealPlayer(int amount) {
    battle_.HealPlayer(*state_.player, amount);
    ShowPlayerStats();
    if (state_.isPlayersTurn) {
        Shake(view_.screen.currentHealthText, view_.screen.layout.healthTextPlace);
    }
}

void CardManager::IncreaseDefense(int defense) {
    battle_.IncreaseDefense(*state_.player, defense);
    UpdateDefenseText();
    Shake(view_.screen.armorText, view_.screen.layout.armorTextPlace);
}

void CardManager::UpdateDefenseText() {
    view_.ShowBlock(*state_.player);
}

void CardManager::GainEnergy(int amount) {
    // The lambda captures nothing because its closure is gone once this statement ends, while
    // parameters live on in the coroutine's frame. An amount of 3 adds one point after 0.1, 0.2
    // and 0.3 seconds; zero or less adds nothing.
    StartHere([](CardManager& self, int n) -> engine::Routine {
        co_await engine::Wait{0.1};
        for (int i = 0; i < n; ++i) {
            // Reading energyLeft at each step keeps changes made in between, such as paying for
            // the card.
            self.updateEnergy(self.state_.energyLeft + 1);
            co_await engine::Wait{0.1};
        }
    }(*this, amount));
}

void CardManager::SetNextCardCost(int cost) {
    StartHere([](CardManager& self, int n) -> engine::Routine {
        // Waiting a frame lets PlayerCardReleased finish paying for the current card and call
        // playerCardPlayed before the new cost is applied.
        co_await engine::NextFrame{};
        self.battle_.ApplyNextCardCost(n);
    }(*this, cost));
}

void CardManager::HealAllCreatures(int amount) {
    battle_.HealAllCreatures(amount);
    for (const auto& creature : state_.creatureCards) {
        creature->UpdateHealthBar();
        if (creature->obj) {
            StartOn(*creature->obj, anim::Spin(*creature->obj));
        }
    }
}

void CardManager::EffectAllCreatures(const Effect& effect) {
    battle_.EffectAllCreatures(effect);
}

int CardManager::GetNumBurningMonsters() const {
    return battle_.GetNumBurningMonsters();
}

int CardManager::TaxMonsters(int amount) {
    const int gold = battle_.TaxMonsters(*state_.player, amount);
    for (const auto& creature : state_.creatureCards) {
        ShakeCreature(*creature);
    }
    return gold;
}

void CardManager::PlayerLoseGold(int amount) {
    battle_.PlayerLoseGold(*state_.player, amount);
}

void CardManager::DiscardRandomCard() {
    battle_.DiscardRandomCard();
}

// The delay lets the calling action return before the hand is redrawn.
void CardManager::ReshuffleDeck() {
    StartHere(engine::After(0.25, [this] { battle_.RedrawHand(); }));
}

std::string CardManager::ReplacePlayerCardAt(int slot, const PlayerCard& newCard) {
    return battle_.ReplacePlayerCardAt(slot, newCard);
}

std::string CardManager::ReplaceRandomPlayerCard(const PlayerCard& newCard) {
    return battle_.ReplaceRandomPlayerCard(newCard);
}

// The flag goes unchanged to ReplaceAttacks: disarming passes true, unshielding false.
engine::Routine CardManager::ReplaceAttacksLater(bool attacks) {
    co_await engine::Wait{0.25};
    battle_.ReplaceAttacks(attacks);
}

void CardManager::CreatureDisarmPlayer() {
    StartHere(ReplaceAttacksLater(true));
}

void CardManager::CreatureUnshieldPlayer() {
    StartHere(ReplaceAttacksLater(false));
}

// Callers pass the fixed layout place as home, not the current position, which may be off while an
// earlier shake is running.
void CardManager::Shake(engine::Entity& target, engine::Vec2 home) {
    StartOn(target, anim::Shake(target, home, scene_.GetEngine().CosmeticRandom()));
}

void CardManager::ShakeScreen() {
    Shake(root_, BattleOrigin);
}

void CardManager::ShakeCreature(CreatureCard& target) {
    const int slot = state_.SlotOf(target);
    if (target.obj && slot >= 0) {
        Shake(*target.obj, view_.screen.layout.creatureSlots[static_cast<size_t>(slot)]);
    }
}

// Shake moves the creature itself; other names select a picture that is laid over it and removed
// after 1.5 seconds. Without a figure the picture goes to the origin.
void CardManager::PlayAnimation(const std::string& animation, CreatureCard& target) {
    if (animation == "Shake") {
        ShakeCreature(target);
        return;
    }
    auto& visual = view_.screen.effects.AddChild("VisualEffect");
    visual.picture = "VisualEffects/" + animation;
    visual.position = target.obj ? target.obj->position : engine::Vec2{};
    visual.size = BattleScreen::CreatureSize;
    visual.drawOrder = 30;
    visual.hitTestable = false;
    StartOn(visual, anim::DestroyAfter(visual, 1.5));
}

}  // namespace vf
