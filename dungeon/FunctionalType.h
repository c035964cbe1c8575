#pragma once
#include <cstdint>
#include <string>

namespace vf {

// The logical type of a floor cell, named by the tile it holds on the functional layer.
enum class FunctionalType : std::int32_t {
    None = 0,
    Door = 1,
    Entrance = 2,
    Exit = 3,
    Treasure = 4,
    Wall = 5,
    Torch = 6,
    Breakable = 7,
    Shopkeeper = 8,
    BuyableItem = 9,
    Signpost = 10,
    Altar = 11,
};

// The functional tiles: the one tile name per type that the rules read.
class FunctionalTileTypes {
  public:
    // The type whose tile is this name; None for nothing or any other tile.
    static FunctionalType FunctionalTypeFromTile(const std::string* tile);
    // The tile of a type; nullptr for None or any value outside 1..11.
    static const std::string* FunctionalTileFromType(FunctionalType type);
    // The tile of a type that has one (Door to Altar).
    static const std::string& Tile(FunctionalType type);
};

}  // namespace vf
