/*
 * Translates between tile names and functional types, with an optional cache for the cells around
 * the origin. Set writes the layer and the cache together, and Get prefers the cache, so direct
 * changes to the layer stay unseen until Reload.
 */
#include "dungeon/FunctionalLayer.h"

#include <cstdlib>

namespace vf {

FunctionalLayer::FunctionalLayer(engine::TileLayer& layer, int cacheBound)
    : layer_(layer), bound_(cacheBound) {
    if (bound_ >= 0) {
        types_.resize(static_cast<std::size_t>((2 * bound_ + 1) * (2 * bound_ + 1)));
        Reload();
    }
}

int FunctionalLayer::Slot(GridPos cell) const {
    if (bound_ < 0 || std::abs(cell.x) > bound_ || std::abs(cell.y) > bound_) {
        return -1;
    }
    // With a bound of 2 a column has 5 cells, so (-1,1) maps to 1 * 5 + 3 = 8, and the slots run
    // from 0 to 24.
    return (cell.x + bound_) * (2 * bound_ + 1) + (cell.y + bound_);
}

FunctionalType FunctionalLayer::Get(GridPos cell) const {
    const int slot = Slot(cell);
    if (slot >= 0) {
        return types_[static_cast<std::size_t>(slot)];
    }
    return FunctionalTileTypes::FunctionalTypeFromTile(layer_.Get(cell.ToCell()));
}

void FunctionalLayer::Set(GridPos cell, FunctionalType type) {
    if (const std::string* tile = FunctionalTileTypes::FunctionalTileFromType(type)) {
        layer_.Set(cell.ToCell(), *tile);
    } else {
        layer_.Clear(cell.ToCell());
    }
    const int slot = Slot(cell);
    if (slot >= 0) {
        types_[static_cast<std::size_t>(slot)] = type;
    }
}

void FunctionalLayer::Reload() {
    // With the default bound of -1 this loop does not run.
    for (int x = -bound_; x <= bound_; ++x) {
        for (int y = -bound_; y <= bound_; ++y) {
            types_[static_cast<std::size_t>(Slot({x, y}))] =
                FunctionalTileTypes::FunctionalTypeFromTile(layer_.Get({x, y}));
        }
    }
}

}  // namespace vf
