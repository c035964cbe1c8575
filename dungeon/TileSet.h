#pragma once
#include <string>
#include <vector>

namespace vf {

// The visual theme of one floor: its wall, stair and floor images.
class TileSet {
  public:
    // The theme of this name; its floor tiles are those the tile codes know.
    explicit TileSet(std::string name);
    // The theme of a floor index; indices outside the run use the first floor's.
    static const TileSet& ForFloor(int floorIndex);

    // The theme's name, as in "BlueFloorTileset".
    const std::string& Name() const { return name_; }
    // The theme's wall, stairs-up and stairs-down tiles.
    const std::string& WallTile() const { return wallTile_; }
    const std::string& EntranceTile() const { return entranceTile_; }
    const std::string& ExitTile() const { return exitTile_; }
    // "FloorTile0", "FloorTile1", ... up to the first one the catalogue lacks; 0 is plain.
    const std::vector<std::string>& FloorTiles() const { return floorTiles_; }

  private:
    std::string name_;
    std::string wallTile_;
    std::string entranceTile_;
    std::string exitTile_;
    std::vector<std::string> floorTiles_;
};

}  // namespace vf
