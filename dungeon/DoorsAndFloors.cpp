#include "dungeon/DoorsAndFloors.h"

#include <algorithm>

#include "dungeon/FunctionalType.h"
#include "dungeon/FurnitureTileTypes.h"
#include "dungeon/GameOfLife.h"

namespace vf {
namespace {

using Neighbours = GameOfLife::Neighbours;

int CountFilled(Neighbours tiles) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [](const std::string* t) { return t != nullptr; }));
}

// The floor images of a set differ only in their last character, so that is looked at first.
bool SameTile(const std::string* tile, const std::string& image) {
    return tile != nullptr && tile->size() == image.size() && tile->back() == image.back() &&
           *tile == image;
}

bool IsType(const std::string* tile, FunctionalType type) {
    return FunctionalTileTypes::FunctionalTypeFromTile(tile) == type;
}

// 1 opens the cell, 2 walls it, 0 keeps it.
int CleanupState(const std::string* tile, Neighbours ortho, Neighbours all) {
    if (IsType(tile, FunctionalType::Wall)) {
        return CountFilled(all) == 8 ? 1 : 0;
    }
    if (!IsType(tile, FunctionalType::Door)) {
        return 0;
    }
    if (CountFilled(ortho) != 2) {
        return 1;
    }
    // Of two touching doors, the one with a door to its right or above gives way.
    const bool doorRightOrAbove =
        IsType(ortho[0], FunctionalType::Door) || IsType(ortho[2], FunctionalType::Door);
    return doorRightOrAbove ? 2 : 0;
}

}  // namespace

void DoorsAndFloors::Run(FloorLayers& layers, DoorMap& doors, const TileSet& tileSet,
                         int floorIndex, int maxBound, engine::Random& rng) {
    CleanupWallsAndDoors(*layers.functional, maxBound);
    RegisterDoors(*layers.functional, doors);
    Paint(layers, tileSet, floorIndex, maxBound, rng);
    if (doFloorGameOfLife(tileSet)) {
        FloorGameOfLife(*layers.floors, tileSet, maxBound);
        FloorGameOfLife(*layers.floors, tileSet, maxBound);
    }
}

void DoorsAndFloors::CleanupWallsAndDoors(engine::TileLayer& functional, int maxBound) {
    GameOfLife::PlayGame(functional, maxBound, true, CleanupState, [](int state) {
        return state == 2 ? &FunctionalTileTypes::Tile(FunctionalType::Wall) : nullptr;
    });
}

void DoorsAndFloors::RegisterDoors(const engine::TileLayer& functional, DoorMap& doors) {
    const engine::CellArea area = functional.UsedArea();
    for (int x = area.min.x; x <= area.max.x; ++x) {
        for (int y = area.min.y; y <= area.max.y; ++y) {
            const GridPos cell{x, y};
            if (IsType(functional.Get(cell.ToCell()), FunctionalType::Door) &&
                !doors.contains(cell)) {
                doors.Set(cell, Door{});
            }
        }
    }
}

void DoorsAndFloors::Paint(FloorLayers& layers, const TileSet& tileSet, int floorIndex,
                           int maxBound, engine::Random& rng) {
    const auto& floorTiles = tileSet.FloorTiles();
    const int count = static_cast<int>(floorTiles.size());
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            const engine::Int2 cell{x, y};
            const float r = rng.Range(0.0f, 1.0f);
            if (count == 2) {
                layers.floors->Set(cell, floorTiles[r < 0.45f ? 1 : 0]);
            } else if (count > 2) {
                layers.floors->Set(cell, floorTiles[r < 0.7f ? 0 : rng.Range(1, count)]);
            } else if (count == 1) {
                // A set with a single image is plain everywhere.
                layers.floors->Set(cell, floorTiles[0]);
            }
            const FunctionalType type =
                FunctionalTileTypes::FunctionalTypeFromTile(layers.functional->Get(cell));
            if (type == FunctionalType::Wall) {
                layers.walls->Set(cell, tileSet.WallTile());
            } else if (type == FunctionalType::Door) {
                layers.doors->Set(cell, FurnitureTileTypes::DoorClosedTile(floorIndex));
            }
        }
    }
}

bool DoorsAndFloors::doFloorGameOfLife(const TileSet& tileSet) {
    return tileSet.FloorTiles().size() == 2;
}

void DoorsAndFloors::FloorGameOfLife(engine::TileLayer& floors, const TileSet& tileSet,
                                     int maxBound) {
    const std::string& plain = tileSet.FloorTiles()[0];
    const std::string& patterned = tileSet.FloorTiles()[1];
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
