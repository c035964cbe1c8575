#include "dungeon/FunctionalType.h"

#include <array>
#include <cassert>

#include "dungeon/TileCatalogue.h"

namespace vf {
namespace {

constexpr int kTypeCount = 11;

// The catalogue starts with the functional tiles in type order.
const std::string& TileAt(int value) {
    return TileCatalogue::Names()[value - 1];
}

}  // namespace

FunctionalType FunctionalTileTypes::FunctionalTypeFromTile(const std::string* tile) {
    if (tile == nullptr) {
        return FunctionalType::None;
    }
    for (int value = 1; value <= kTypeCount; ++value) {
        if (*tile == TileAt(value)) {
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
