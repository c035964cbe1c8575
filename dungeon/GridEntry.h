#pragma once
#include "dungeon/FunctionalType.h"

namespace vf {

// One stored cell of a floor.
struct GridEntry {
    FunctionalType Type = FunctionalType::None;
    // Code of the "Floors" tile; -1 when empty.
    int FloorTileCode = -1;
    // Code of the "Furniture" tile; -1 when empty.
    int FurnitureTileCode = -1;
    // True when the fog layer has no tile on the cell.
    bool Explored = false;

    friend bool operator==(const GridEntry&, const GridEntry&) = default;
};

}  // namespace vf
