/*
 * Tries all three rooms even when one fails, because every later call stands to the left of `&&
 * placed`.
 */
#include "dungeon/BossLayout.h"

namespace vf {

bool BossLayout::GenerateLayout() {
    const int d = ctx_.rng.Range(0, 8);
    const GridPos first = parseDirectionInt(d);
    bool placed = attemptGenerateRoom(first, MinRoomSizeVec);
    placed = attemptGenerateRoom({0, 0}, MinRoomSizeVec) && placed;
    // Half a turn round eight directions: d = 6 gives 10 % 8 = 2.
    const GridPos last = parseDirectionInt((d + 4) % 8);
    placed = attemptGenerateRoom(last, MinRoomSizeVec) && placed;
    CarveChain();
    ChooseStandardExits();
    return placed;
}

}  // namespace vf
