/*
 * Works out battle numbers directly on the player and creature objects passed in and keeps no
 * state of its own. Reductions of the player's health, block and gold stop at 0, while a
 * creature's health may go below it.
 */
#include "content/BattleRules.h"

#include <algorithm>

#include "content/CreatureCard.h"
#include "content/Fatigue.h"
#include "content/Player.h"
#include "content/PlayerCard.h"

namespace vf {

int BattleRules::Focused(int damage, bool useFocus, int focusModifier) {
    return useFocus ? damage * focusModifier : damage;
}

// Returns the damage after defences, not the health that was left to lose: 10 getting through to a
// creature with 4 health returns 10 and leaves -6.
int BattleRules::HitCreature(CreatureCard& creature, int damage) {
    const int dealt = creature.ApplyDefendModifiers(damage);
    creature.currentHealth -= dealt;
    return dealt;
}

// With 5 block, a blow of 8 leaves 0 block and costs 3 health. With 8 block, a blow of 5 leaves 3
// block, and the -3 left over is clamped to 0.
PlayerHit BattleRules::HitPlayer(Player& player, int damage, bool useBlock) {
    int left = damage;
    bool fullyBlocked = false;
    if (useBlock) {
        const int block = player.defense;
        player.defense = std::max(0, block - damage);
        left = damage - block;
        fullyBlocked = block >= damage;
    }
    // Health stops at 0: a killing blow takes what is left, never more.
    const int lost = std::clamp(left, 0, std::max(player.health, 0));
    player.health -= lost;
    return {lost, fullyBlocked};
}

void BattleRules::HealPlayer(Player& player, int amount) {
    player.health = std::min(player.health + amount, player.maxHealth);
}

void BattleRules::AddBlock(Player& player, int amount) {
    player.defense = std::min(player.defense + amount, MaxBlock);
}

int BattleRules::TaxCreatures(Player& player, int amount, int creatureCount) {
    const int gold = amount * creatureCount;
    player.gold += gold;
    return gold;
}

void BattleRules::LoseGold(Player& player, int amount) {
    player.gold = std::max(0, player.gold - amount);
}

const Fatigue* BattleRules::FatigueIn(const PlayerCard& held) {
    return dynamic_cast<const Fatigue*>(held.action.get());
}

// The list must hold no null, since each entry is dereferenced. A cost of 2 beside two held
// fatigues of 1 makes 4 before the player's modifier.
std::optional<int> BattleRules::HealthCostOfPlay(const Player& player, const PlayerCard& played,
                                                 const std::vector<const PlayerCard*>& othersHeld) {
    int total = played.healthCost;
    for (const PlayerCard* held : othersHeld) {
        if (const Fatigue* fatigue = FatigueIn(*held)) {
            total += fatigue->damage;
        }
    }
    if (total <= 0) {
        return std::nullopt;
    }
    return player.ModifyHealthCost(total);
}

}  // namespace vf
