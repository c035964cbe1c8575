#include "dungeon/FunctionalType.h"

#include <array>
#include <cassert>
#include <string_view>

#include "dungeon/TileCatalogue.h"

namespace vf {
namespace {

constexpr int kTypeCount = 11;

// The catalogue starts with the functional tiles in type order.
const std::string& TileAt(int value) {
    static const std::span<const std::string> names = TileCatalogue::Names();
    return names[static_cast<std::size_t>(value - 1)];
}

}  // namespace

FunctionalType FunctionalTileTypes::FunctionalTypeFromTile(const std::string* tile) {
    if (tile == nullptr) {
        return FunctionalType::None;
    }
    // Every functional tile is "Tiles/Functional/" + a name whose first letter and length tell
    // the candidates apart, so one full comparison settles it.
    static const std::size_t prefix = std::string_view("Tiles/Functional/").size();
    if (tile->size() <= prefix) {
        return FunctionalType::None;
    }
    for (int value = 1; value <= kTypeCount; ++value) {
        const std::string& candidate = TileAt(value);
        if (candidate.size() == tile->size() && candidate[prefix] == (*tile)[prefix] &&
            candidate == *tile) {
            return static_cast<FunctionalType>(value);
        }
    }
    return FunctionalType::None;
}

const std::string* FunctionalTileTypes::FunctionalTileFromType(FunctionalType type) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > kTypeCount) {
        return nullptr;
    }
    return &TileAt(value);
}

const std::string& FunctionalTileTypes::Tile(FunctionalType type) {
    const std::string* tile = FunctionalTileFromType(type);
    assert(tile != nullptr);
    return *tile;
}

}  // namespace vf
