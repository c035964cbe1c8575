#pragma once
#include <memory>
#include <vector>

#include "dungeon/Encounter.h"

namespace vf {

// Where the generator gets its monster groups: the spawn list of each floor, the final figure
// and the extra group of the hardest glory level. Member counts are drawn from the engine's
// global generator; members come back without cells.
class EncounterSource {
  public:
    virtual ~EncounterSource() = default;

    // How many groups the floor's spawn list holds.
    virtual int GroupCount(int floorIndex) = 0;
    // The members of the group at this position of the floor's list, in placing order.
    virtual std::vector<std::shared_ptr<Encounter>> SpawnGroup(int floorIndex, int group) = 0;
    // The final figure, alone in its group.
    virtual std::vector<std::shared_ptr<Encounter>> SpawnEnder(int floorIndex) = 0;
    // The group that joins the last floor at the hardest glory level.
    virtual std::vector<std::shared_ptr<Encounter>> SpawnFinalFinalBoss(int floorIndex) = 0;
};

}  // namespace vf
