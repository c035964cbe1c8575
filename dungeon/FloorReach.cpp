/*
 * Finds the cells that can be walked to from a start cell by a flood fill over the four orthogonal
 * steps. Passable decides which cells the fill continues from, while blocked cells are recorded
 * but not crossed.
 */
#include "dungeon/FloorReach.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace vf {

bool FloorReach::Passable(FunctionalType type) {
    switch (type) {
        case FunctionalType::None:
        case FunctionalType::Door:
        case FunctionalType::BuyableItem:
        case FunctionalType::Signpost:
        case FunctionalType::Breakable:
        case FunctionalType::Treasure:
            return true;
        default:
            return false;
    }
}

std::unordered_set<GridPos, GridPosHash> FloorReach::From(const FloorGrid& layer, GridPos start,
                                                          int maxBound) {
    // The start is expanded whatever its own type, so a hero standing on a stair still gets a
    // result.
    std::unordered_set<GridPos, GridPosHash> reached{start};
    std::vector<GridPos> pending{start};
    constexpr std::array<GridPos, 4> steps = {GridPos{0, 1}, GridPos{0, -1}, GridPos{1, 0},
                                              GridPos{-1, 0}};
    while (!pending.empty()) {
        const GridPos cell = pending.back();
        pending.pop_back();
        for (GridPos step : steps) {
            const GridPos next = cell + step;
            // The bound is tested before the insert, so no outside cell enters the set. A failed
            // insert means the cell was already seen, which is what ends the fill on loops.
            if (std::abs(next.x) > maxBound || std::abs(next.y) > maxBound ||
                !reached.insert(next).second) {
                continue;
            }
            if (Passable(layer.Type(next))) {
                pending.push_back(next);
            }
        }
    }
    return reached;
}

}  // namespace vf
