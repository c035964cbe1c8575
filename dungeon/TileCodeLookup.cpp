/*
 * Builds both directions of the name and code mapping in the constructor, which runs on the first
 * Instance call, and then only reads them. The vector holds pointers to the catalogue's own
 * strings, not copies, so those strings must stay in place while the table is used.
 */
#include "dungeon/TileCodeLookup.h"

#include "dungeon/TileCatalogue.h"

namespace vf {

const TileCodeLookup& TileCodeLookup::Instance() {
    static const TileCodeLookup lookup;
    return lookup;
}

TileCodeLookup::TileCodeLookup() {
    for (const std::string& tile : TileCatalogue::Names()) {
        // A name listed twice keeps its first code.
        if (codesByTile_.emplace(tile, static_cast<int>(tilesByCode_.size())).second) {
            tilesByCode_.push_back(&tile);
        }
    }
}

int TileCodeLookup::LookupTileCode(const std::string* tile) const {
    if (tile == nullptr) {
        return -1;
    }
    const auto it = codesByTile_.find(*tile);
    return it == codesByTile_.end() ? -1 : it->second;
}

const std::string* TileCodeLookup::GetTileByCode(int code) const {
    if (code < 0 || code >= static_cast<int>(tilesByCode_.size())) {
        return nullptr;
    }
    return tilesByCode_[code];
}

}  // namespace vf
