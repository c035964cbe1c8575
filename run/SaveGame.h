#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GloryLevel.h"

namespace vf {

struct Floor;
class Player;
class Tracker;
class Altars;

// The in-memory record of a whole run, the root of the save file: every floor visited (index =
// floor index), the current floor, and the run's player, tracker, glory level and altars.
class SaveGame {
  public:
    // Every visited floor, in visiting order.
    std::vector<std::shared_ptr<Floor>> Floors;
    // Index of the floor the hero is on.
    std::int32_t CurrentFloor = 0;
    // The run's player (the same object as the current one).
    std::shared_ptr<Player> PlayerState;
    // The run's statistics.
    std::shared_ptr<Tracker> TrackerState;
    // The run's glory level.
    GloryLevel gloryLevel = GloryLevel::Normal;
    // The run's altar registry.
    std::shared_ptr<Altars> AltarsState;

    // Keeps a snapshot of the live floor as the record of the current floor: replaces the stored
    // one, or appends it when the floor is new.
    void StoreCurrentFloor(std::shared_ptr<Floor> snapshot);
    // Points the record at the current player, tracker, altar registry and glory level.
    void AttachRunRecords();
    // Whether a record of the current floor exists.
    bool HasCurrentFloor() const;
};

}  // namespace vf
