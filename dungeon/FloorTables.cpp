/*
 * Answers what a floor holds from fixed tables indexed by the 0-based floor index. InRange guards
 * each table lookup, and roomsThisFloor adds up the answers of the others.
 */
#include "dungeon/FloorTables.h"

#include <array>

namespace vf {
namespace {

constexpr std::array<bool, FloorTables::FloorCount> kShop = {false, false, true,  false, false,
                                                             true,  false, false, true,  false};
constexpr std::array<bool, FloorTables::FloorCount> kAltar = {false, true,  false, false, true,
                                                              false, false, true,  false, false};
// The boss floors 3, 6 and 9 hold a single group. isBossLevel lists those indices separately, so a
// change here has to be matched there.
constexpr std::array<int, FloorTables::FloorCount> kEncounters = {3, 3, 3, 1, 3, 3, 1, 3, 3, 1};

bool InRange(int floorIndex) {
    return floorIndex >= 0 && floorIndex < FloorTables::FloorCount;
}

}  // namespace

bool FloorTables::levelHasShopkeeper(int floorIndex) {
    return InRange(floorIndex) && kShop[floorIndex];
}

bool FloorTables::levelHasAltar(int floorIndex) {
    return InRange(floorIndex) && kAltar[floorIndex];
}

int FloorTables::encountersPerFloor(int floorIndex) {
    return InRange(floorIndex) ? kEncounters[floorIndex] : 0;
}

bool FloorTables::isBossLevel(int floorIndex) {
    return floorIndex == 3 || floorIndex == 6 || floorIndex == 9;
}

bool FloorTables::isFinalLevel(int floorIndex) {
    return floorIndex + 1 == FloorCount;
}

// Floor 2 has three groups and a shop: 3 + 2 + 0 + 1 = 6 rooms. An index outside the run still
// gives 2, for the entrance and exit.
int FloorTables::roomsThisFloor(int floorIndex) {
    return encountersPerFloor(floorIndex) + 2 + (levelHasAltar(floorIndex) ? 1 : 0) +
           (levelHasShopkeeper(floorIndex) ? 1 : 0);
}

}  // namespace vf
