#pragma once
#include "core/GridPos.h"
#include "dungeon/FunctionalType.h"
#include "engine/scene/TileLayer.h"

namespace vf {

// The functional tile layer read and written by type instead of by tile name.
class FunctionalLayer {
  public:
    explicit FunctionalLayer(engine::TileLayer& layer) : layer_(layer) {}

    FunctionalType Get(GridPos cell) const {
        return FunctionalTileTypes::FunctionalTypeFromTile(layer_.Get(cell.ToCell()));
    }
    bool Has(GridPos cell) const { return layer_.Has(cell.ToCell()); }
    bool Is(GridPos cell, FunctionalType type) const { return Get(cell) == type; }
    // Puts the type's tile; None clears the cell.
    void Set(GridPos cell, FunctionalType type) {
        if (type == FunctionalType::None) {
            layer_.Clear(cell.ToCell());
        } else {
            layer_.Set(cell.ToCell(), FunctionalTileTypes::Tile(type));
        }
    }
    // Makes the cell open floor.
    void Carve(GridPos cell) { layer_.Clear(cell.ToCell()); }
    engine::TileLayer& Layer() { return layer_; }

  private:
    engine::TileLayer& layer_;
};

}  // namespace vf
