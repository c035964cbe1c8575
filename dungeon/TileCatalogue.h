#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vf {

// Every tile name the floor rules use, in one fixed order. A tile's stored code is its index
// here, so saved floors stay readable only while this order is kept: append new names at the
// end and raise the version when an existing entry must change.
class TileCatalogue {
  public:
    // Bumped whenever a change would give a saved code another meaning.
    static constexpr int Version = 1;

    // All tile names, in code order.
    static std::span<const std::string> Names();
    // The ten floor themes, one per floor index.
    static std::span<const std::string> TileSetNames();
    // How many "FloorTile<i>" images the named tile set has; 0 for an unknown set.
    static int FloorTileCount(std::string_view tileSetName);
    // The breakable objects (pots and the like) decorations are drawn from.
    static std::span<const std::string> BreakableTiles();
    // The fog over unexplored cells.
    static const std::string& FogTile();
    // The fog over a cell in the hero's sight that sight does not explore (a wall at the edge of
    // what is known): thin enough that the wall shows through.
    static const std::string& FogInSightTile();
    // The dimming over cells outside the hero's present sight.
    static const std::string& VisionTile();
    // The marker on a tapped destination.
    static const std::string& CrosshairTile();
    // The three shop floor images.
    static std::span<const std::string> ShopFloorTiles();
};

}  // namespace vf
