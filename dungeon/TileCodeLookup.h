#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace vf {

// Turns tile names into the integers a stored floor keeps, and back. Codes are the positions in
// the tile catalogue, so they depend only on its fixed order.
class TileCodeLookup {
  public:
    // The one table; it never changes while the program runs.
    static const TileCodeLookup& Instance();

    // The code of a tile; -1 for nothing or a tile outside the catalogue.
    int LookupTileCode(const std::string* tile) const;
    int LookupTileCode(const std::string& tile) const { return LookupTileCode(&tile); }
    // The tile of a code; nullptr for a code that names nothing.
    const std::string* GetTileByCode(int code) const;

  private:
    TileCodeLookup();

    std::vector<const std::string*> tilesByCode_;
    std::unordered_map<std::string, int> codesByTile_;
};

}  // namespace vf
