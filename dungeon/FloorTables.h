#pragma once

namespace vf {

// What each floor index of a run holds: shop, altar, how many monster groups, boss floors.
class FloorTables {
  public:
    // Floors in a run.
    static constexpr int FloorCount = 10;
    // Floors whose entrance room carries a tip sign.
    static constexpr int numFloorsWithTips = 5;
    // Wares laid out in a shop.
    static constexpr int numItemsInShop = 12;

    // Whether the floor has a shop; false outside the run.
    static bool levelHasShopkeeper(int floorIndex);
    // Whether the floor has an altar; false outside the run.
    static bool levelHasAltar(int floorIndex);
    // How many monster groups the floor holds; 0 outside the run.
    static int encountersPerFloor(int floorIndex);
    // Floors 3, 6 and 9.
    static bool isBossLevel(int floorIndex);
    // The last floor, where the final figure waits.
    static bool isFinalLevel(int floorIndex);
    // Rooms a layout aims for: the groups, entrance and exit, altar and shop.
    static int roomsThisFloor(int floorIndex);
};

}  // namespace vf
