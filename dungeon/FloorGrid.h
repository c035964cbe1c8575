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
        // One unsigned comparison an axis: a cell left of the square wraps to a large number.
        constexpr auto extent = static_cast<std::uint32_t>(Extent);
        constexpr auto side = static_cast<std::uint32_t>(Side);
        return static_cast<std::uint32_t>(cell.x) + extent < side &&
               static_cast<std::uint32_t>(cell.y) + extent < side;
    }

    // The cell's type; None outside the square.
    FunctionalType Type(GridPos cell) const {
        return Contains(cell) ? types_[IndexOf(cell)] : FunctionalType::None;
    }
    // Whether the cell holds any type, or this one.
    bool Has(GridPos cell) const { return Type(cell) != FunctionalType::None; }
    bool Is(GridPos cell, FunctionalType type) const { return Type(cell) == type; }
    // Whether the cell has fog; a cell outside the square was never explored.
    bool HasFog(GridPos cell) const { return !Contains(cell) || FogAt(IndexOf(cell)); }
    // Whether the cell is dimmed; a cell outside the square is never in sight.
    bool IsDimmed(GridPos cell) const {
        return !Contains(cell) || (flags_[IndexOf(cell)] & Dimmed) != 0;
    }
    // Whether the cell or one of its eight neighbours is free of fog.
    bool ClearAround(GridPos cell) const;
    // The fog of the eight neighbours as bits, from the lowest: E, NE, N, NW, W, SW, S, SE.
    unsigned FogRing(GridPos cell) const;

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
    // Changes with every change of any cell; two grids of the same version hold the same
    // cells, so what was worked out from one still holds for the other.
    std::uint64_t Version() const { return version_; }
    // The same for what paths read, types and fog: the dimming that moves with every step
    // leaves it alone.
    std::uint64_t PathVersion() const { return pathVersion_; }

    // Unchecked access by the flat index of a cell inside the square, for the loops that run
    // over thousands of cells on every hero step. Columns are Side apart, rows 1.
    static constexpr std::size_t Cells = static_cast<std::size_t>(Side) * Side;
    static constexpr std::size_t IndexOf(GridPos cell) {
        return static_cast<std::size_t>((cell.x + Extent) * Side + (cell.y + Extent));
    }
    FunctionalType TypeAt(std::size_t index) const { return types_[index]; }
    bool FogAt(std::size_t index) const { return (flags_[index] & Fog) != 0; }
    void SetFogAt(std::size_t index, bool fog) { SetFlagAt(index, Fog, fog); }
    void SetDimmedAt(std::size_t index, bool dimmed) { SetFlagAt(index, Dimmed, dimmed); }
    // Brings the cell into sight with the given fog, in one change.
    void LightAt(std::size_t index, bool fog) { SetFlagsAt(index, fog ? Fog : 0); }

  private:
    enum Flag : std::uint8_t { Fog = 1, Dimmed = 2 };

    void Touch(std::size_t index) {
        if (changed_[index] == 0) {
            changed_[index] = 1;
            changes_.push_back(static_cast<std::uint16_t>(index));
        }
    }
    void SetFlagAt(std::size_t index, Flag flag, bool on) {
        SetFlagsAt(index, on ? flags_[index] | flag : flags_[index] & ~flag);
    }
    void SetFlagsAt(std::size_t index, int flags) {
        const auto next = static_cast<std::uint8_t>(flags);
        if (flags_[index] != next) {
            const bool fogChanged = ((flags_[index] ^ next) & Fog) != 0;
            flags_[index] = next;
            Touch(index);
            version_ = NextVersion();
            if (fogChanged) {
                pathVersion_ = version_;
            }
        }
    }
    static std::uint64_t NextVersion();
    void SetFlag(GridPos cell, Flag flag, bool on);
    void TouchAll();

    std::vector<FunctionalType> types_;
    std::vector<std::uint8_t> flags_;
    std::vector<std::uint8_t> changed_;
    // Flat indices of the changed cells, in the order of their first change.
    std::vector<std::uint16_t> changes_;
    std::uint64_t version_ = NextVersion();
    std::uint64_t pathVersion_ = version_;
};

}  // namespace vf
