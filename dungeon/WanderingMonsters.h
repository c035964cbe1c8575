#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/MonsterSpawnInfo.h"
#include "content/SummonLevelMods.h"
#include "dungeon/EncounterSource.h"

namespace vf {

// The monster groups each floor may hold, and the making of a group's members.
// The summoned kinds' level modifiers (SummonLevelMods) are reachable under its name too.
class WanderingMonsters final : public EncounterSource, public SummonLevelMods {
  public:
    // Builds every floor's groups in table order.
    WanderingMonsters();

    // The spawn tables of the current world, made on first use.
    static WanderingMonsters& Instance();

    // Each floor index's groups, in table order.
    std::map<int, std::vector<MonsterSpawnInfo>> encounters;

    // A copy of a floor's groups (empty for a floor without any); changing it leaves the table.
    std::vector<MonsterSpawnInfo> GetEncountersForLevel(int level) const;
    // The final figure of the run, alone.
    static MonsterSpawnInfo getEnder();
    // The pair of knights that waits on the last floor at the hardest glory level.
    static const MonsterSpawnInfo& finalFinalBoss();
    // New members of a group on a floor, without cells: each kind's count drawn in turn, then
    // its pet's, at floor index + 1 + modifier but at least level 1.
    static std::vector<std::shared_ptr<Encounter>> SpawnMonstersFromInfo(
        const MonsterSpawnInfo& msi, int floorIndex);
    // The balancing report of every group of every floor, the knights included, one row each;
    // it is also written to the log.
    static std::string GenerateMonsterInfo();

    int GroupCount(int floorIndex) override;
    std::vector<std::shared_ptr<Encounter>> SpawnGroup(int floorIndex, int group) override;
    std::vector<std::shared_ptr<Encounter>> SpawnEnder(int floorIndex) override;
    std::vector<std::shared_ptr<Encounter>> SpawnFinalFinalBoss(int floorIndex) override;
};

}  // namespace vf
