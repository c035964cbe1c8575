/*
 * Turns rows of monster kinds into freshly made encounters. Each spawn method only chooses which
 * rows to use and passes them to Spawn, which draws the counts from the current world's global
 * generator, so a world must exist by then.
 */
#include "dungeon/TableEncounterSource.h"

#include <algorithm>

#include "core/World.h"

namespace vf {

TableEncounterSource::TableEncounterSource(std::map<int, std::vector<SpawnGroupRows>> floors,
                                           SpawnGroupRows ender, SpawnGroupRows finalFinalBoss)
    : floors_(std::move(floors)),
      ender_(std::move(ender)),
      finalFinalBoss_(std::move(finalFinalBoss)) {}

int TableEncounterSource::GroupCount(int floorIndex) {
    const auto it = floors_.find(floorIndex);
    return it == floors_.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<std::shared_ptr<Encounter>> TableEncounterSource::SpawnGroup(int floorIndex,
                                                                         int group) {
    // Both at calls throw std::out_of_range for a floor or group that isn't there, whereas
    // GroupCount answers 0 for an unknown floor.
    return Spawn(floors_.at(floorIndex).at(static_cast<std::size_t>(group)), floorIndex);
}

std::vector<std::shared_ptr<Encounter>> TableEncounterSource::SpawnEnder(int floorIndex) {
    return Spawn(ender_, floorIndex);
}

std::vector<std::shared_ptr<Encounter>> TableEncounterSource::SpawnFinalFinalBoss(int floorIndex) {
    return Spawn(finalFinalBoss_, floorIndex);
}

std::vector<std::shared_ptr<Encounter>> TableEncounterSource::Spawn(const SpawnGroupRows& group,
                                                                    int floorIndex) {
    auto& rng = World::Current().GetEngine().GlobalRandom();
    std::vector<std::shared_ptr<Encounter>> members;
    for (const SpawnKind& kind : group) {
        // Range leaves out its upper end, hence max + 1: min 1 and max 3 yield 1, 2 or 3 members.
        const int count = rng.Range(kind.min, kind.max + 1);
        for (int i = 0; i < count; ++i) {
            auto member = std::make_shared<Encounter>(kind.name, GridPos{0, 0});
            // Floor index 4 with modifier 2 gives level 7; index 0 with modifier -3 gives -2,
            // raised to 1.
            member->level = std::max(1, floorIndex + 1 + kind.levelModifier);
            members.push_back(std::move(member));
        }
    }
    return members;
}

}  // namespace vf
