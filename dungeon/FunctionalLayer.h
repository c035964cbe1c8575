#pragma once
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FunctionalType.h"
#include "engine/scene/TileLayer.h"

namespace vf {

// The functional tile layer read and written by type instead of by tile name. Given a bound, it
// keeps the types of the cells within it at hand, for the generator's many lookups; whoever
// writes the layer behind its back calls Reload().
class FunctionalLayer {
  public:
    // Reads and writes the layer; a bound of 0 or more keeps the cells within it at hand.
    explicit FunctionalLayer(engine::TileLayer& layer, int cacheBound = -1);

    // The cell's type; None for an empty cell or an unknown tile.
    FunctionalType Get(GridPos cell) const;
    // Whether the cell holds any type.
    bool Has(GridPos cell) const { return Get(cell) != FunctionalType::None; }
    // Whether the cell holds this type.
    bool Is(GridPos cell, FunctionalType type) const { return Get(cell) == type; }
    // Puts the type's tile; None clears the cell.
    void Set(GridPos cell, FunctionalType type);
    // Makes the cell open floor.
    void Carve(GridPos cell) { Set(cell, FunctionalType::None); }
    // Reads the kept types again from the layer.
    void Reload();

  private:
    // Index of a kept cell, or -1.
    int Slot(GridPos cell) const;

    engine::TileLayer& layer_;
    int bound_;
    std::vector<FunctionalType> types_;
};

}  // namespace vf
