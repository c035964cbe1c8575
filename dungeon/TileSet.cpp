/*
 * Derives a theme's image names from its own name and asks TileCodeLookup how far the numbered
 * floor tiles run. ForFloor builds all themes on its first call and returns references into that
 * lasting list.
 */
#include "dungeon/TileSet.h"

#include <vector>

#include "dungeon/TileCatalogue.h"
#include "dungeon/TileCodeLookup.h"

namespace vf {

// name_ is declared first in the class, so it is already filled when the wall and stair names are
// built from it.
TileSet::TileSet(std::string name)
    : name_(std::move(name)),
      wallTile_("Tiles/" + name_ + "/WallTile"),
      entranceTile_("Tiles/" + name_ + "/EntranceTile"),
      exitTile_("Tiles/" + name_ + "/ExitTile") {
    const auto& lookup = TileCodeLookup::Instance();
    for (int i = 0;; ++i) {
        std::string tile = "Tiles/" + name_ + "/FloorTile" + std::to_string(i);
        if (lookup.LookupTileCode(tile) < 0) {
            break;
        }
        floorTiles_.push_back(std::move(tile));
    }
}

const TileSet& TileSet::ForFloor(int floorIndex) {
    static const std::vector<TileSet> sets = [] {
        std::vector<TileSet> all;
        for (const auto& name : TileCatalogue::TileSetNames()) {
            all.emplace_back(name);
        }
        return all;
    }();
    const bool inRun = floorIndex >= 0 && floorIndex < static_cast<int>(sets.size());
    return sets[inRun ? floorIndex : 0];
}

}  // namespace vf
