#pragma once
#include "dungeon/Floor.h"
#include "dungeon/FloorGrid.h"
#include "dungeon/FloorLayers.h"
#include "dungeon/TileSet.h"
#include "engine/random/Random.h"

namespace vf {

// The passes that turn carved rock into a finished floor: wall and door clean-up, door
// registration, painting of floors, walls and doors, and the two-tone floor smoothing.
class DoorsAndFloors {
  public:
    // A cell with fewer patterned neighbours than this turns plain.
    static constexpr int DeathLimit = 2;
    // A plain cell with at least this many patterned neighbours turns patterned.
    static constexpr int BirthLimit = 3;

    // All four passes in order: the cell types on the grid, the pictures on the floors, walls
    // and doors layers.
    static void Run(FloorGrid& grid, const FloorLayers& layers, DoorMap& doors,
                    const TileSet& tileSet, int floorIndex, int maxBound, engine::Random& rng);

    // Hollows the rock to a one-cell shell and keeps doors only in straight wall gaps.
    static void CleanupWallsAndDoors(FloorGrid& grid, int maxBound);
    // A closed, unlocked door for every door cell not yet known.
    static void RegisterDoors(const FloorGrid& grid, DoorMap& doors);
    // Floor images everywhere, wall and closed door images on their cells.
    static void Paint(const FloorGrid& grid, const FloorLayers& layers, const TileSet& tileSet,
                      int floorIndex, int maxBound, engine::Random& rng);
    // One smoothing pass of the two-tone floor pattern.
    static void FloorGameOfLife(engine::TileLayer& floors, const TileSet& tileSet, int maxBound);
    // Whether the set has exactly two floor images, which turns the smoothing on.
    static bool doFloorGameOfLife(const TileSet& tileSet);
};

}  // namespace vf
