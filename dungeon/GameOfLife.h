#pragma once
#include <functional>
#include <span>
#include <string>

#include "engine/scene/TileLayer.h"

namespace vf {

// A synchronous cellular automaton over one tile layer: every cell's new state is computed from
// the layer as it was before the pass, then the changed cells are written.
class GameOfLife {
  public:
    // Neighbour tiles, nullptr where a cell is empty.
    using Neighbours = std::span<const std::string* const>;
    // The state of a cell from its tile, its orthogonal neighbours and all its neighbours; 0
    // leaves the cell as it is.
    using MutateTileToState = std::function<int(const std::string*, Neighbours, Neighbours)>;
    // The tile a non-zero state puts on its cell; nullptr empties the cell.
    using GetNewTileFromState = std::function<const std::string*(int)>;

    // Runs one pass over x, y in [-maxBound, maxBound]. Orthogonal neighbours come in the order
    // right, left, up, down; with diagonals the full list adds up-right, up-left, down-right,
    // down-left, otherwise it equals the orthogonal list.
    static void PlayGame(engine::TileLayer& layer, int maxBound, bool useDiagonals,
                         const MutateTileToState& mutateTileToState,
                         const GetNewTileFromState& getNewTileFromState);
};

}  // namespace vf
