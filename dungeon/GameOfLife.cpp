/*
 * Runs one pass in three stages: copy the tile pointers of the square and its border, ask one
 * callback for the state of each cell, then let the other callback turn states into tile writes.
 * Because no write happens until the last stage, the order in which cells are visited cannot
 * affect the tiles the first callback is given.
 */
#include "dungeon/GameOfLife.h"

#include <array>
#include <vector>

namespace vf {
namespace {

// The four orthogonal offsets must stay first: both the four-neighbour count and all.first(4) rely
// on it.
constexpr std::array<engine::Int2, 8> kOffsets = {{
    {1, 0},
    {-1, 0},
    {0, 1},
    {0, -1},
    {1, 1},
    {-1, 1},
    {1, -1},
    {-1, -1},
}};

}  // namespace

void GameOfLife::PlayGame(engine::TileLayer& layer, int maxBound, bool useDiagonals,
                          const MutateTileToState& mutateTileToState,
                          const GetNewTileFromState& getNewTileFromState) {
    // The layer as it was before the pass, one cell beyond the square so edges see their
    // neighbours; nothing changes until every state is known, so the pointers stay valid.
    const int reach = maxBound + 1;
    const int span = 2 * reach + 1;
    std::vector<const std::string*> before(static_cast<std::size_t>(span) * span);
    const auto at = [&](int x, int y) -> const std::string*& {
        // With maxBound 1, reach is 2 and span 5, so (-2, -2) lands at 0 and (2, 2) at 24, the
        // last of 25 entries.
        return before[static_cast<std::size_t>((x + reach) * span + (y + reach))];
    };
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            at(x, y) = layer.Get({x, y});
        }
    }
    const int side = 2 * maxBound + 1;
    std::vector<int> states(static_cast<std::size_t>(side) * side, 0);
    std::array<const std::string*, 8> neighbours{};
    const std::size_t fullCount = useDiagonals ? 8 : 4;
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            for (std::size_t i = 0; i < fullCount; ++i) {
                neighbours[i] = at(x + kOffsets[i].x, y + kOffsets[i].y);
            }
            const Neighbours all(neighbours.data(), fullCount);
            states[static_cast<std::size_t>((x + maxBound) * side + (y + maxBound))] =
                mutateTileToState(at(x, y), all.first(4), all);
        }
    }
    // Writing starts here, and from this point the saved pointers are not read again.
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            const int state =
                states[static_cast<std::size_t>((x + maxBound) * side + (y + maxBound))];
            if (state == 0) {
                continue;
            }
            if (const std::string* tile = getNewTileFromState(state)) {
                layer.Set({x, y}, *tile);
            } else {
                layer.Clear({x, y});
            }
        }
    }
}

}  // namespace vf
