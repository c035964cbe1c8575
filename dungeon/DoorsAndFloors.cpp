/*
 * Finishes a carved floor in a fixed order. The clean-up settles which cells are walls and doors,
 * registration and painting then read those types, and the smoothing reworks only the floor
 * pictures just painted. The grid carries the cell types from pass to pass, while the layers
 * receive pictures. Random numbers are drawn in Paint() alone, so its cell order decides the look
 * of a seeded floor.
 */
#include "dungeon/DoorsAndFloors.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "dungeon/FunctionalType.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/GameOfLife.h"

namespace vf {
namespace {

using Neighbours = GameOfLife::Neighbours;

// The floor images of a set differ only in their last character, so that is looked at first.
bool SameTile(const std::string* tile, const std::string& image) {
    // A missing tile equals no image, so FloorGameOfLife() treats it as neither plain nor
    // patterned.
    return tile != nullptr && tile->size() == image.size() && tile->back() == image.back() &&
           *tile == image;
}

// The types around a cell: right, left, up, down, then up-right, up-left, down-right, down-left.
constexpr std::array<GridPos, 8> kAround = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// Looks at the first `count` entries of kAround: 4 covers the straight neighbours, 8 adds the
// diagonals. Reordering that table would change this and the door test below.
int CountFilled(const FloorGrid& grid, GridPos cell, std::size_t count) {
    int filled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        filled += grid.Has(cell + kAround[i]) ? 1 : 0;
    }
    return filled;
}

// 1 opens the cell, 2 walls it, 0 keeps it.
int CleanupState(const FloorGrid& grid, GridPos cell) {
    const FunctionalType type = grid.Type(cell);
    if (type == FunctionalType::Wall) {
        // A wall survives only if at least one of its eight neighbours is empty, which leaves a
        // shell around rooms and corridors and empties the solid rock behind it.
        return CountFilled(grid, cell, 8) == 8 ? 1 : 0;
    }
    if (type != FunctionalType::Door) {
        return 0;
    }
    // A door needs exactly two filled straight neighbours. With one, three or four it becomes an
    // open cell.
    if (CountFilled(grid, cell, 4) != 2) {
        return 1;
    }
    // Of two touching doors, the one with a door to its right or above gives way.
    const bool doorRightOrAbove = grid.Is(cell + kAround[0], FunctionalType::Door) ||
                                  grid.Is(cell + kAround[2], FunctionalType::Door);
    // For doors at (3, 0) and (4, 0), the left one sees a door to its right and turns to wall,
    // while the right one stays.
    return doorRightOrAbove ? 2 : 0;
}

}  // namespace

void DoorsAndFloors::Run(FloorGrid& grid, const FloorLayers& layers, DoorMap& doors,
                         const TileSet& tileSet, int floorIndex, int maxBound,
                         engine::Random& rng) {
    CleanupWallsAndDoors(grid, maxBound);
    RegisterDoors(grid, doors);
    Paint(grid, layers, tileSet, floorIndex, maxBound, rng);
    if (doFloorGameOfLife(tileSet)) {
        // The second pass works on the result of the first, so patches grow or shrink one step
        // further.
        FloorGameOfLife(*layers.floors, tileSet, maxBound);
        FloorGameOfLife(*layers.floors, tileSet, maxBound);
    }
}

void DoorsAndFloors::CleanupWallsAndDoors(FloorGrid& grid, int maxBound) {
    // Every cell's new type comes from the grid as it was before the pass.
    std::vector<std::pair<GridPos, int>> changes;
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            // State 0 is false and is not recorded, so only cells that change are written
            // afterwards. Writing at once would let an emptied wall make its neighbours look
            // exposed, and the shell would grow thick.
            if (const int state = CleanupState(grid, {x, y})) {
                changes.emplace_back(GridPos{x, y}, state);
            }
        }
    }
    for (const auto& [cell, state] : changes) {
        grid.SetType(cell, state == 2 ? FunctionalType::Wall : FunctionalType::None);
    }
}

void DoorsAndFloors::RegisterDoors(const FloorGrid& grid, DoorMap& doors) {
    for (int x = -FloorGrid::Extent; x <= FloorGrid::Extent; ++x) {
        for (int y = -FloorGrid::Extent; y <= FloorGrid::Extent; ++y) {
            const GridPos cell{x, y};
            // Doors already in the map keep their open and locked flags, so registering again does
            // not close them.
            if (grid.Is(cell, FunctionalType::Door) && !doors.contains(cell)) {
                doors.Set(cell, Door{});
            }
        }
    }
}

void DoorsAndFloors::Paint(const FloorGrid& grid, const FloorLayers& layers, const TileSet& tileSet,
                           int floorIndex, int maxBound, engine::Random& rng) {
    const auto& floorTiles = tileSet.FloorTiles();
    const int count = static_cast<int>(floorTiles.size());
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            const engine::Int2 cell{x, y};
            // Drawn for every cell, even where a single image makes the value unused. Skipping it
            // would shift all later draws of the same seed.
            const float r = rng.Range(0.0f, 1.0f);
            if (count == 2) {
                // About 45% of cells start patterned, which is the raw noise the smoothing passes
                // work on.
                layers.floors->Set(cell, floorTiles[r < 0.45f ? 1 : 0]);
            } else if (count > 2) {
                // The first image covers about 70% of cells and the rest share the remainder
                // evenly: with four images, each of the other three gets about 10%. The second
                // draw happens only for those cells.
                layers.floors->Set(cell, floorTiles[r < 0.7f ? 0 : rng.Range(1, count)]);
            } else if (count == 1) {
                // A set with a single image is plain everywhere.
                layers.floors->Set(cell, floorTiles[0]);
            }
            const FunctionalType type = grid.Type({x, y});
            if (type == FunctionalType::Wall) {
                layers.walls->Set(cell, tileSet.WallTile());
            } else if (type == FunctionalType::Door) {
                layers.doors->Set(cell, FurnitureTileTypes::DoorClosedTile(floorIndex));
            }
        }
    }
}

bool DoorsAndFloors::doFloorGameOfLife(const TileSet& tileSet) {
    // FloorGameOfLife() reads images 0 and 1 as plain and patterned, so it must not run on a set
    // with fewer than two.
    return tileSet.FloorTiles().size() == 2;
}

void DoorsAndFloors::FloorGameOfLife(engine::TileLayer& floors, const TileSet& tileSet,
                                     int maxBound) {
    const std::string& plain = tileSet.FloorTiles()[0];
    const std::string& patterned = tileSet.FloorTiles()[1];
    // Returns 1 for plain, 2 for patterned and 0 for no change, judging by the first neighbour
    // list only. A patterned cell with one patterned neighbour turns plain; a plain cell with two
    // stays plain, and with three turns patterned.
    const auto mutate = [&](const std::string* tile, Neighbours ortho, Neighbours) {
        const int n = static_cast<int>(std::count_if(
            ortho.begin(), ortho.end(), [&](auto* t) { return SameTile(t, patterned); }));
        const bool isPlain = SameTile(tile, plain);
        if (!isPlain && n < DeathLimit) {
            return 1;
        }
        if (isPlain && n >= BirthLimit) {
            return 2;
        }
        return 0;
    };
    GameOfLife::PlayGame(floors, maxBound, false, mutate,
                         [&](int state) { return state == 1 ? &plain : &patterned; });
}

}  // namespace vf
