// The operations through which cards, creature actions and effects change the battle.
#include <algorithm>

#include "combat/BattleAnimations.h"
#include "combat/CardManager.h"
#include "combat/PaperCard.h"
#include "core/Player.h"
#include "engine/Engine.h"

namespace vf {

int CardManager::DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) {
    if (useFocusStrength) {
        damage *= focusStrengthModifier;
    }
    if (damage > 20) {
        ShakeScreen();
    }
    for (const auto& effect : creature.getEffectsOfType(EffectType::DefendModifier)) {
        damage = effect->Apply(damage);
    }
    creature.currentHealth -= damage;
    if (creature.currentHealth <= 0) {
        ScheduleDestroy(creature);
    }
    creature.UpdateHealthBar();
    if (creature.obj) {
        StartOn(*creature.obj, anim::Spin(*creature.obj));
    }
    resetFocus = true;
    return damage;
}

void CardManager::DamagePlayer(int damage, bool useBlock) {
    auto& engine = scene_.GetEngine();
    ShakeScreen();
    StartHere(engine::After(PlayerHurtSoundDelay, [&engine] {
        engine.GetAudio().PlaySound("Reactions/Player" +
                                    std::to_string(engine.GlobalRandom().Range(0, 3)));
    }));
    int left = damage;
    bool fullyBlocked = false;
    if (useBlock) {
        const int block = player->defense;
        player->defense = std::max(0, block - damage);
        left = damage - block;
        fullyBlocked = block >= damage;
    }
    if (left > 0) {
        player->health -= left;
    }
    if (!fullyBlocked) {
        const float step = player->health <= 9 ? majorScreenRedFlash : minorScreenRedFlash;
        StartOn(screen.damageOverlay, anim::RedFlash(screen.damageOverlay, step));
    }
    UpdateDefenseText();
    if (player->health <= 0) {
        if (!deathRoutineStarted_) {
            deathRoutineStarted_ = true;
            StartHere(DeathRoutine());
        }
    } else {
        ShowPlayerStats();
    }
}

void CardManager::HealPlayer(int amount) {
    player->health = std::min(player->health + amount, player->maxHealth);
    ShowPlayerStats();
    if (isPlayersTurn) {
        Shake(screen.currentHealthText, BattleScreen::HealthTextPlace);
    }
}

void CardManager::IncreaseDefense(int defense) {
    player->defense = std::min(player->defense + defense, 999);
    UpdateDefenseText();
    Shake(screen.armorText, BattleScreen::ArmorTextPlace);
}

void CardManager::UpdateDefenseText() {
    screen.armorText.text = std::to_string(player->defense);
}

void CardManager::GainEnergy(int amount) {
    StartHere([](CardManager& self, int n) -> engine::Routine {
        co_await engine::Wait{0.1};
        for (int i = 0; i < n; ++i) {
            self.updateEnergy(self.energyLeft + 1);
            co_await engine::Wait{0.1};
        }
    }(*this, amount));
}

void CardManager::SetNextCardCost(int cost) {
    StartHere([](CardManager& self, int n) -> engine::Routine {
        co_await engine::NextFrame{};
        for (const auto& card : self.playerHand) {
            if (card) {
                card->tempEnergyCost = n;
            }
        }
        self.UpdateHandCosts();
    }(*this, cost));
}

void CardManager::HealAllCreatures(int amount) {
    for (const auto& creature : creatureCards) {
        creature->Heal(amount);
        creature->UpdateHealthBar();
        if (creature->obj) {
            StartOn(*creature->obj, anim::Spin(*creature->obj));
        }
    }
}

void CardManager::EffectAllCreatures(const Effect& effect) {
    for (const auto& creature : creatureCards) {
        creature->AddEffect(effect.copy());
    }
}

int CardManager::GetNumBurningMonsters() const {
    return static_cast<int>(std::count_if(creatureCards.begin(), creatureCards.end(),
                                          [](const auto& c) { return c->HasEffect("Burning"); }));
}

int CardManager::TaxMonsters(int amount) {
    const int gold = amount * static_cast<int>(creatureCards.size());
    player->gold += gold;
    for (const auto& creature : creatureCards) {
        ShakeCreature(*creature);
    }
    return gold;
}

void CardManager::PlayerLoseGold(int amount) {
    player->gold = std::max(0, player->gold - amount);
}

void CardManager::DiscardRandomCard() {
    const int slot = scene_.GetEngine().GlobalRandom().Range(0, 4);
    ClearSlot(slot);
    DrawCard(true);
}

void CardManager::ReshuffleDeck() {
    StartHere(engine::After(0.25, [this] {
        for (int slot = 0; slot < 4; ++slot) {
            ClearSlot(slot);
        }
        for (int i = 0; i < 4; ++i) {
            DrawCard(true);
        }
    }));
}

std::string CardManager::ReplacePlayerCardAt(int slot, const PlayerCard& newCard) {
    if (slot < 0 || slot > 3) {
        return {};
    }
    std::string replaced =
        playerHand[static_cast<size_t>(slot)] ? playerHand[static_cast<size_t>(slot)]->name : "";
    ClearSlot(slot);
    PutCopyOfCardInHand(newCard);
    return replaced;
}

std::string CardManager::ReplaceRandomPlayerCard(const PlayerCard& newCard) {
    std::vector<int> candidates;
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = playerHand[static_cast<size_t>(slot)];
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

engine::Routine CardManager::ReplaceAttacksLater(bool attacks) {
    co_await engine::Wait{0.25};
    const auto paper = MakePaperCard();
    for (int slot = 0; slot < 4; ++slot) {
        const auto& card = playerHand[static_cast<size_t>(slot)];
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
    StartOn(target, anim::Shake(target, home, scene_.GetEngine().GlobalRandom()));
}

void CardManager::ShakeScreen() {
    Shake(root_, BattleOrigin);
}

void CardManager::ShakeCreature(CreatureCard& target) {
    const int slot = SlotOf(target);
    if (target.obj && slot >= 0) {
        Shake(*target.obj, BattleScreen::CreatureSlots[static_cast<size_t>(slot)]);
    }
}

void CardManager::PlayAnimation(const std::string& animation, CreatureCard& target) {
    if (animation == "Shake") {
        ShakeCreature(target);
        return;
    }
    auto& visual = screen.effects.AddChild("VisualEffect");
    visual.picture = "VisualEffects/" + animation;
    visual.position = target.obj ? target.obj->position : engine::Vec2{};
    visual.size = BattleScreen::CreatureSize;
    visual.drawOrder = 30;
    visual.hitTestable = false;
    StartOn(visual, anim::DestroyAfter(visual, 1.5));
}

}  // namespace vf
