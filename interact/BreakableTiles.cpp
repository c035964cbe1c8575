/*
 * Copies the catalogue's breakable art once at construction, tests tiles against that copy by
 * exact name, and breaks one by sounding its file name.
 */
#include "interact/BreakableTiles.h"

#include <algorithm>

#include "core/World.h"
#include "dungeon/TileCatalogue.h"

namespace vf {

BreakableTiles::BreakableTiles(SoundPlayer playBreakingSound)
    : playBreakingSound_(std::move(playBreakingSound)) {
    const auto art = TileCatalogue::BreakableTiles();
    tiles_.assign(art.begin(), art.end());
}

bool BreakableTiles::IsBreakable(const std::string& tile) const {
    return std::find(tiles_.begin(), tiles_.end(), tile) != tiles_.end();
}

std::string BreakableTiles::BreakTile(const std::string& tile) const {
    if (!IsBreakable(tile)) {
        World::Current().GetEngine().GetLog().Warning("Not a breakable tile: " + tile);
        return "";
    }
    if (playBreakingSound_) {
        // With no slash in the name, rfind gives npos, and npos + 1 wraps to 0, so the whole name
        // is passed.
        playBreakingSound_(tile.substr(tile.rfind('/') + 1));
    }
    return "";
}

}  // namespace vf
