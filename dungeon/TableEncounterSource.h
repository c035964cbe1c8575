#pragma once
#include <map>
#include <string>
#include <vector>

#include "dungeon/EncounterSource.h"

namespace vf {

// One kind of monster in a group: its name, how many (both ends included) and its level
// modifier over the floor's level.
struct SpawnKind {
    std::string name;
    int min = 1;
    int max = 1;
    int levelModifier = 0;
};

// A group: the leading kind first, then the kinds that join it, in placing order.
using SpawnGroupRows = std::vector<SpawnKind>;

// Monster groups from plain rows per floor, spawned the way every group spawns: a member count
// drawn in [min, max] for each kind in turn, at floor index + 1 + modifier, at least level 1.
class TableEncounterSource final : public EncounterSource {
  public:
    TableEncounterSource(std::map<int, std::vector<SpawnGroupRows>> floors, SpawnGroupRows ender,
                         SpawnGroupRows finalFinalBoss);

    int GroupCount(int floorIndex) override;
    std::vector<std::shared_ptr<Encounter>> SpawnGroup(int floorIndex, int group) override;
    std::vector<std::shared_ptr<Encounter>> SpawnEnder(int floorIndex) override;
    std::vector<std::shared_ptr<Encounter>> SpawnFinalFinalBoss(int floorIndex) override;

    // The members of a group at a floor index.
    static std::vector<std::shared_ptr<Encounter>> Spawn(const SpawnGroupRows& group,
                                                         int floorIndex);

  private:
    std::map<int, std::vector<SpawnGroupRows>> floors_;
    SpawnGroupRows ender_;
    SpawnGroupRows finalFinalBoss_;
};

}  // namespace vf
