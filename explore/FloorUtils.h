#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FloorGrid.h"
#include "engine/random/Random.h"
#include "engine/scene/Entity.h"
#include "engine/time/Routine.h"
#include "explore/PathSearch.h"

namespace engine {
class Log;
}

namespace vf {

// The grid utilities of exploration: the path finder the hero and the monsters share, the two
// distances of the game, neighbour lists and the slide of a sprite from cell to cell.
class FloorUtils {
  public:
    // Where creatures, the hero, the shopkeeper and altars stand on a cell, from its centre.
    static constexpr engine::Vec2 ArtOffset{0, 0.1f};
    // Nodes a search takes from its open list before it gives up.
    static constexpr int MaxExpansions = 500;

    // The world's one instance.
    static FloorUtils& Instance();

    // The steps from start to end on the live floor, start excluded and end included; empty
    // (and "Can't find path!" logged) when the end lies beyond the search, empty too when
    // start is end. Kept neighbours are ordered by the engine's global generator.
    std::vector<GridPos> FindPath(GridPos start, GridPos end) const;
    // The same search on a given grid, generator and log.
    static std::vector<GridPos> FindPath(const FloorGrid& grid, GridPos start, GridPos end,
                                         engine::Random& random, engine::Log& log);

    // Whether a path towards end may use the cell: it must be visible to the hero, and be plain
    // floor, a door, a ware or a signpost unless it is the end itself.
    static bool IsWalkable(const FloorGrid& grid, GridPos cell, GridPos end) {
        return (cell == end || WalkableType(grid.Type(cell))) && grid.ClearAround(cell);
    }

    // (x, y+1), (x, y-1), (x+1, y), (x-1, y).
    static std::vector<GridPos> getOrthoAdjacentSquares(GridPos p);
    // (x+1, y+1), (x+1, y-1), (x-1, y+1), (x-1, y-1).
    static std::vector<GridPos> getDiagonalAdjacentSquares(GridPos p);
    // Euclidean distance in single precision: how far monsters notice and stray.
    static float RealDistBetween(GridPos a, GridPos b);
    // Manhattan distance: the path finder's estimate.
    static float PathfindingDistBetween(GridPos a, GridPos b) {
        return static_cast<float>(std::llabs(std::int64_t{a.x} - b.x) +
                                  std::llabs(std::int64_t{a.y} - b.y));
    }

    // Slides the sprite to a world position in five equal moves 0.01 s apart, then sets it
    // exactly there; speed has no effect. Ends at once when the sprite is destroyed.
    static engine::Routine MoveFloorObject(engine::Entity& object, engine::Vec2 destination,
                                           float speed);

  private:
    // Plain floor, doors, wares and signposts.
    static bool WalkableType(FunctionalType type) {
        return type == FunctionalType::None || type == FunctionalType::Door ||
               type == FunctionalType::BuyableItem || type == FunctionalType::Signpost;
    }
    static std::vector<GridPos> FindPath(PathSearch& search, const FloorGrid& grid, GridPos start,
                                         GridPos end, engine::Random& random, engine::Log& log);

    // The live floor's searches share one working state instead of allocating their own.
    mutable PathSearch search_;
};

}  // namespace vf
