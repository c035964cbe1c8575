#pragma once
#include <string>

namespace vf {

// The furniture images: chests, the signpost and the six door styles.
class FurnitureTileTypes {
  public:
    static const std::string& TreasureChestClosedTile();
    static const std::string& TreasureChestOpenTile();
    static const std::string& SignpostTile();
    // The door style of a floor index: 2, 2, 0, 4, 0, 1, 4, 3, 5, 5 for 0..9, else 0.
    static int getDoorIdx(int floorIndex);
    // The closed and open door images of a floor's style.
    static const std::string& DoorClosedTile(int floorIndex);
    static const std::string& DoorOpenTile(int floorIndex);
};

}  // namespace vf
