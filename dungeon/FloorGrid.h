#pragma once
#include <cstdint>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/FunctionalType.h"

namespace vf {

// The rules' own state of a live floor's cells: each cell's functional type, whether it is
// still unexplored (fog) and whether it lies outside the hero's present sight (dimmed). Rules
// read and write only this; the tile layers the scene draws are painted from it, so nothing
// reads a rule back from a tile name.
class FloorGrid {
  public:
    // Cells x, y in [-Extent, Extent]: the 63 × 63 square the fog covers, holding the floor.
    static constexpr int Extent = 31;
    // Cells along one side of the square.
    static constexpr int Side = 2 * Extent + 1;

    // Every cell plain, explored and lit, with no change pending.
    FloorGrid();

    // Whether the cell lies in the square.
    static constexpr bool Contains(GridPos cell) {
        return cell.x >= -Extent && cell.x <= Extent && cell.y >= -Extent && cell.y <= Extent;
    }

    // The cell's type; None outside the square.
    FunctionalType Type(GridPos cell) const;
    // Whether the cell holds any type, or this one.
    bool Has(GridPos cell) const { return Type(cell) != FunctionalType::None; }
    bool Is(GridPos cell, FunctionalType type) const { return Type(cell) == type; }
    // Whether the cell has fog; a cell outside the square was never explored.
    bool HasFog(GridPos cell) const;
    // Whether the cell is dimmed; a cell outside the square is never in sight.
    bool IsDimmed(GridPos cell) const;

    // Changes a cell inside the square; a cell outside it is ignored.
    void SetType(GridPos cell, FunctionalType type);
    void SetFog(GridPos cell, bool fog);
    void SetDimmed(GridPos cell, bool dimmed);
    // Makes the cell open floor.
    void Carve(GridPos cell) { SetType(cell, FunctionalType::None); }
    // Fogs and dims every cell of the square, leaving the types.
    void FogAndDimAll();
    // Makes every cell of the square plain, explored and lit.
    void ClearAll();

    // The cells changed since the last call, each once, in the order of their first change.
    std::vector<GridPos> TakeChanges();

  private:
    enum Flag : std::uint8_t { Fog = 1, Dimmed = 2 };

    static std::size_t Index(GridPos cell) {
        return static_cast<std::size_t>((cell.x + Extent) * Side + (cell.y + Extent));
    }
    void Touch(std::size_t index, GridPos cell);
    void SetFlag(GridPos cell, Flag flag, bool on);
    void TouchAll();

    std::vector<FunctionalType> types_;
    std::vector<std::uint8_t> flags_;
    std::vector<std::uint8_t> changed_;
    std::vector<GridPos> changes_;
};

}  // namespace vf
