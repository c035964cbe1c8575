#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/MonsterSpawnInfo.h"

namespace vf {

// Balancing estimates of a spawn group: hit points, damage per turn and a challenge rating,
// with its pets' shares. A designer's aid; nothing in a run depends on it except the damage
// estimate of summons.
class MonsterStatistics {
  public:
    // What one point of energy, one point of player healing and a reshuffled hand are worth in
    // damage.
    static constexpr float EnergyStatistic = 2.0f;
    static constexpr float PlayerHealStatistic = 2.0f;
    static constexpr float ReshuffleHandStatistic = 5.0f;

    // The floor index the group is estimated for.
    float floorIdx = 0;
    // The pet's estimates, or null.
    std::unique_ptr<MonsterStatistics> pet;
    // The creature's name.
    std::string name;
    float minCount = 0;
    float maxCount = 0;
    float levelModifier = 0;
    float hitDie = 0;
    // Each action's estimated damage per use, in the manager's list order.
    std::vector<float> attacksAverageDamage;
    // The kind is Ethereal, so takes half damage.
    bool ethereal = false;

    // The estimates of one creature kind on its own.
    static MonsterStatistics getCreatureEncounterStats(const std::string& creatureName);
    // The estimates of a group on a floor, its pets chained with the same floor.
    static MonsterStatistics getEncounterStats(const MonsterSpawnInfo& spawnInfo, int floor);

    // Members expected in the group, at least 1.
    float averageCount() const;
    // The members' level on the floor, at least 1.
    float averageLevel() const;
    // Health of one member at the average level.
    float averageHPEach() const;
    // Doubled for Ethereal kinds.
    float totalHP() const;
    // The health of the pets the group summons, pets of pets included.
    float petHP() const;
    // The group's health with its pets'.
    float totalHPWithPet() const { return totalHP() + petHP(); }
    // Damage the group deals a turn: its actions' mean, times its members.
    float averageDamagePerTurn() const;
    // Damage the pets deal a turn, pets of pets included.
    float petAverageDamagePerTurn() const;
    // Damage the group and its pets deal a turn.
    float totalAverageDamagePerTurnWithPet() const {
        return averageDamagePerTurn() + petAverageDamagePerTurn();
    }
    float ChallengeRating() const;
    // Each action's estimate as text, and those joined with "/".
    std::vector<std::string> attacksAverageDamageStrs() const;
    std::string attacksAverageDamageSummary() const;
    // One comma-separated row of the balancing report.
    std::string ToString() const;
};

}  // namespace vf
