/*
 * Puts a room at {0, 0} and tries up to n - 1 more in distinct directions drawn at random from
 * eight, so a count above nine adds none. A failed attempt still uses up its direction and its
 * turn, and the result is true regardless.
 */
#include "dungeon/WheelLayout.h"

#include <vector>

namespace vf {

bool WheelLayout::GenerateLayout() {
    const int n = roomsThisFloor();
    attemptGenerateRoom({0, 0}, randomRoomSize());
    std::vector<int> directions{0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < n - 1 && !directions.empty(); ++i) {
        const int pick = ctx_.rng.Range(0, static_cast<int>(directions.size()));
        const int d = directions[pick];
        directions.erase(directions.begin() + pick);
        const GridPos loc = parseDirectionInt(d);
        attemptGenerateRoom(loc, randomRoomSize());
    }
    ChooseStandardExits();
    CarveSpokesFromEntrance();
    return true;
}

}  // namespace vf
