#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/OrderedMap.h"
#include "engine/scene/EntityHandle.h"

namespace vf {

// Where a monster is in its sleep, chase and return cycle.
enum class MonsterState : std::int32_t {
    Sleeping = 0,
    Aggroed = 1,
    Leashed = 2,
};

struct Encounter;

// The members of one monster group by their current cells, in the order they were placed. The
// floor's encounter map owns the members; a group only refers to them.
class EncounterSet : public OrderedMap<std::weak_ptr<Encounter>> {
  public:
    // The members still alive, in order.
    std::vector<std::shared_ptr<Encounter>> Members() const;
};

// One monster on a floor.
struct Encounter {
    // The creature's name in the bestiary.
    std::string EnemyName;
    MonsterState State = MonsterState::Sleeping;
    // The spawn cell, where a monster that gives up the chase returns.
    GridPos OrigLocation;
    // At least 1.
    int level = 1;
    // The whole group; one object shared by every member.
    std::shared_ptr<EncounterSet> encounterSet;
    // The monster's sprite while its floor is shown (empty once it is gone); not part of a
    // stored floor.
    engine::EntityHandle FloorObject;
    // Whether the figure is drawn mirrored; drawn once when the monster is placed.
    bool Mirrored = false;
    // Turns in a row the monster has not moved.
    int TurnsStandingStill = 0;

    // A sleeping monster of a kind, placed on a cell.
    Encounter(std::string enemyName, GridPos origLoc)
        : EnemyName(std::move(enemyName)), OrigLocation(origLoc) {}
};

// Every monster of a floor by the cell it stands on.
using EncounterMap = OrderedMap<std::shared_ptr<Encounter>>;

}  // namespace vf
