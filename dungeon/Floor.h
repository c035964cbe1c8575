#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Altar.h"
#include "core/GridPos.h"
#include "dungeon/Door.h"
#include "dungeon/Encounter.h"
#include "dungeon/GridEntry.h"
#include "dungeon/OrderedMap.h"
#include "dungeon/Treasure.h"
#include "engine/log/Log.h"
#include "engine/scene/Grid.h"

namespace vf {

// Doors by cell.
using DoorMap = OrderedMap<Door>;
// Treasure chests by cell.
using TreasureMap = OrderedMap<Treasure>;
// Card names or sign texts by cell.
using TextMap = OrderedMap<std::string>;

// A floor frozen while the hero is elsewhere: its cells and the live maps it had. The maps are
// shared with the live state that made the record, not copied.
struct Floor {
    // Cells x, y in [-MaxBound, MaxBound - 1], cell (x, y) at [(x + MaxBound) * 2 MaxBound +
    // (y + MaxBound)].
    std::vector<GridEntry> GridEntries;
    int MaxBound = 21;
    // The generation seed, shown by the seed display.
    int seed = 0;
    // Where the hero stood when the record was made.
    GridPos PlayerCurrentCoords;
    std::shared_ptr<EncounterMap> Encounters = std::make_shared<EncounterMap>();
    std::shared_ptr<DoorMap> Doors = std::make_shared<DoorMap>();
    std::shared_ptr<TreasureMap> Treasures = std::make_shared<TreasureMap>();
    // Shop wares: the card for sale on each cell.
    std::shared_ptr<TextMap> Buyables = std::make_shared<TextMap>();
    // Signpost texts.
    std::shared_ptr<TextMap> Signs = std::make_shared<TextMap>();
    std::shared_ptr<Altar> altar;

    // Snapshot of a grid's functional, floors, furniture and fog layers; a missing layer is
    // logged and gives nothing.
    static std::optional<Floor> FromGrid(const engine::Grid& grid, int maxBound, engine::Log& log);

    // The stored cell; x and y in [-MaxBound, MaxBound - 1].
    const GridEntry& At(int x, int y) const;
    GridEntry& At(int x, int y);
    // Whether the record stores this cell.
    bool Stores(int x, int y) const;
};

}  // namespace vf
