/*
 * Builds the image names for chests, the signpost and doors on first request and hands out
 * references to those same strings from then on. A door request runs from floor index to style to
 * image name.
 */
#include "dungeon/FurnitureTileTypes.h"

#include <array>

namespace vf {
namespace {

constexpr std::array<int, 10> kDoorStyles = {2, 2, 0, 4, 0, 1, 4, 3, 5, 5};

const std::string& DoorTile(int style, bool open) {
    // Each style holds its closed image at 0 and its open one at 1, the order the return line
    // indexes.
    static const auto tiles = [] {
        std::array<std::array<std::string, 2>, 6> all;
        for (int i = 0; i < 6; ++i) {
            const std::string base = "Tiles/Furniture/Doors/" + std::to_string(i);
            all[i] = {base + "_closed", base + "_open"};
        }
        return all;
    }();
    return tiles[style][open ? 1 : 0];
}

}  // namespace

const std::string& FurnitureTileTypes::TreasureChestClosedTile() {
    static const std::string tile = "Tiles/Furniture/closed_box";
    return tile;
}

const std::string& FurnitureTileTypes::TreasureChestOpenTile() {
    static const std::string tile = "Tiles/Furniture/open_box";
    return tile;
}

const std::string& FurnitureTileTypes::SignpostTile() {
    static const std::string tile = "Tiles/Furniture/signpost";
    return tile;
}

// Keeps DoorTile's unchecked indexing within its six styles: floors -1 and 10 both give style 0,
// while floor 3 gives style 4.
int FurnitureTileTypes::getDoorIdx(int floorIndex) {
    if (floorIndex < 0 || floorIndex >= static_cast<int>(kDoorStyles.size())) {
        return 0;
    }
    return kDoorStyles[floorIndex];
}

const std::string& FurnitureTileTypes::DoorClosedTile(int floorIndex) {
    return DoorTile(getDoorIdx(floorIndex), false);
}

const std::string& FurnitureTileTypes::DoorOpenTile(int floorIndex) {
    return DoorTile(getDoorIdx(floorIndex), true);
}

}  // namespace vf
