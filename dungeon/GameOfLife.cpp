#include "dungeon/GameOfLife.h"

#include <array>
#include <vector>

namespace vf {
namespace {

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
    const int side = 2 * maxBound + 1;
    std::vector<int> states(static_cast<std::size_t>(side) * side, 0);
    std::array<const std::string*, 8> neighbours{};
    const std::size_t fullCount = useDiagonals ? 8 : 4;
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            const engine::Int2 cell{x, y};
            for (std::size_t i = 0; i < fullCount; ++i) {
                neighbours[i] = layer.Get(cell + kOffsets[i]);
            }
            const Neighbours all(neighbours.data(), fullCount);
            states[(x + maxBound) * side + (y + maxBound)] =
                mutateTileToState(layer.Get(cell), all.first(4), all);
        }
    }
    for (int x = -maxBound; x <= maxBound; ++x) {
        for (int y = -maxBound; y <= maxBound; ++y) {
            const int state = states[(x + maxBound) * side + (y + maxBound)];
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
