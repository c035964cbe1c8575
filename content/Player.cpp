/*
 * Keeps the hero's statistics for a run: sets them up by class, scales costs and effect
 * magnitudes, and turns experience into levels. One shared record holds the current player; asking
 * for the instance creates a player when there is none, so code that must not do that checks
 * isInitialized first. Levelling goes from CheckLevelUp through LevelUp to gainOneLevel, which
 * also sets the next threshold.
 */
#include "content/Player.h"

#include <algorithm>

#include "content/Altars.h"
#include "content/BattleOperations.h"
#include "core/LevelUpNotice.h"
#include "core/Rounding.h"
#include "core/RunRules.h"
#include "core/SharedRecord.h"
#include "core/Tracker.h"

namespace vf {

Player::Player() {
    calcXpTilNextLevel();
}

std::shared_ptr<Player> Player::Shared() {
    return SharedRecord<Player>::Get();
}

Player& Player::GetInstance() {
    return *Shared();
}

// Uses new because the copy constructor is private and make_shared cannot reach it.
std::shared_ptr<Player> Player::Clone() const {
    return std::shared_ptr<Player>(new Player(*this));
}

bool Player::isInitialized() {
    return SharedRecord<Player>::Exists();
}

void Player::ResetInstance() {
    auto player = std::make_shared<Player>();
    const auto& run = RunRules::Run();
    player->characterClass = run.characterClass;
    player->characterAvatar = run.characterAvatar;
    player->setClassSpecificStartingStats();
    // The new player becomes current before the altars, tracker and class cards are set up, so
    // anything there that asks for the current player gets this one.
    SetInstance(player);
    Altars::ResetInstance();
    Tracker::ResetInstance();
    player->deck.AddClassSpecificCards(player->characterClass);
}

void Player::SetInstance(std::shared_ptr<Player> player) {
    SharedRecord<Player>::Set(std::move(player));
}

// Meant for a fresh player: the Royal's Poison bonus is multiplied in, so a second call would
// compound it.
void Player::setClassSpecificStartingStats() {
    const bool sturdy =
        characterClass == CharacterClass::Crusader || characterClass == CharacterClass::Viking;
    maxHealth = sturdy ? 30 : 25;
    HealthPerLevel = sturdy ? 6 : 4;
    switch (characterClass) {
        case CharacterClass::Crusader:
            BlockModifier = RunRules::CrusaderBlockBonus;
            break;
        case CharacterClass::Sorcerer:
            MagicDamageModifier = RunRules::SorcererMagicDamageBonus;
            break;
        case CharacterClass::Bishop:
            HealingModifier = RunRules::BishopHealBonus;
            break;
        case CharacterClass::Soothsayer:
            maxEnergy = 5;
            break;
        case CharacterClass::Nomad:
            gold = 20;
            break;
        case CharacterClass::Royal:
            gold = 20;
            AddEffectModifier("Poison", RunRules::RoyalPoisonBonus);
            break;
        case CharacterClass::Viking:
        case CharacterClass::Hoodlum:
            break;
    }
    health = maxHealth;
}

// Modifiers stack by multiplication: 1.5 followed by 2 gives 3.
void Player::AddEffectModifier(const std::string& effectName, float modifier) {
    const auto [it, added] = EffectModifiers.try_emplace(effectName, modifier);
    if (!added) {
        it->second *= modifier;
    }
}

std::int32_t Player::modifyEffectMagnitude(const std::string& effectName,
                                           std::int32_t magnitude) const {
    const auto it = EffectModifiers.find(effectName);
    return it == EffectModifiers.end() ? magnitude : RoundScaled(it->second, magnitude);
}

std::int32_t Player::ModifyHealthCost(std::int32_t cost) const {
    return RoundScaled(HealthCostModifier, cost);
}

// A fraction rather than a percentage: 12 of 30 health gives 0.6. The casts avoid integer
// division, and maxHealth must not be 0.
float Player::getPercentMissingHealth() const {
    return static_cast<float>(maxHealth - health) / static_cast<float>(maxHealth);
}

std::int32_t Player::getEnergyLeft() const {
    const auto& battle = BattleOperations::Current();
    return battle.IsInBattle() ? battle.EnergyLeft() : maxEnergy;
}

std::string Player::getAvatarFilename() const {
    return ClassName(characterClass) + "-" + std::to_string(characterAvatar);
}

void Player::calcXpTilNextLevel() {
    const int perLevel = RunRules::IsAtOrAbove(GloryLevel::Final) ? 6 : 4;
    experienceUntilNextLevel = level * perLevel;
}

void Player::CheckLevelUp() {
    if (experienceUntilNextLevel > 0 && experience >= experienceUntilNextLevel) {
        LevelUp();
    }
}

// The first level is granted without a check, so callers test the threshold beforehand. At 4
// experience per level, a level 1 hero with 13 pays 4, then 8, and stops at level 3 with 1 left.
void Player::LevelUp() {
    do {
        const bool energyIncreased = gainOneLevel();
        // The level-up dialog plays "Level Up" through the effect player.
        LevelUpNotice::Get().Raise(energyIncreased);
    } while (experience > 0 && experienceUntilNextLevel > 0 &&
             experience >= experienceUntilNextLevel);
}

bool Player::gainOneLevel() {
    level += 1;
    // Must come before the recalculation, which overwrites the threshold being paid.
    experience -= experienceUntilNextLevel;
    calcXpTilNextLevel();
    maxHealth += HealthPerLevel;
    const int heal =
        RunRules::IsAtOrBelow(GloryLevel::Normal) ? HealthPerLevel * 2 : HealthPerLevel;
    // The maximum has already risen, so a Crusader at 20 of 30 gets a maximum of 36 and, with the
    // doubled heal of 12, reaches 32.
    health = std::min(maxHealth, health + heal);
    if (level % 3 == 0) {
        maxEnergy += 1;
        return true;
    }
    return false;
}

}  // namespace vf
