/*
 * Tries a room at the origin and one in each of eight directions, drawn in random order, then
 * shuffles the rooms before exits are chosen and corridors carved.
 */
#include "dungeon/OrderlyLayout.h"

#include <utility>
#include <vector>

namespace vf {

bool OrderlyLayout::GenerateLayout() {
    attemptGenerateRoom({0, 0}, randomRoomSize());
    std::vector<int> directions{0, 1, 2, 3, 4, 5, 6, 7};
    while (!directions.empty()) {
        const int pick = ctx_.rng.Range(0, static_cast<int>(directions.size()));
        const int d = directions[pick];
        directions.erase(directions.begin() + pick);
        const GridPos loc = parseDirectionInt(d);
        attemptGenerateRoom(loc, randomRoomSize());
    }
    const int count = static_cast<int>(rooms_.size());
    // Each place swaps with itself or a later one, so places already passed stay settled.
    for (int i = 0; i < count; ++i) {
        std::swap(rooms_[i], rooms_[ctx_.rng.Range(i, count)]);
    }
    ChooseStandardExits();
    CarveSpokesFromEntrance();
    return true;
}

}  // namespace vf
