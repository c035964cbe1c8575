#pragma once
#include <unordered_set>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"

namespace vf {

// The cells the hero can walk to from a start cell, counting chests and breakables as passable
// since walking into them clears them. Blocked cells (walls, stairs, shopkeeper, altar) are in
// the set when a passable cell touches them: the hero can reach them as a walk's end.
class FloorReach {
  public:
    static std::unordered_set<GridPos, GridPosHash> From(const FloorGrid& layer, GridPos start,
                                                         int maxBound);
    // Whether the hero walks through a cell of this type.
    static bool Passable(FunctionalType type);
};

}  // namespace vf
