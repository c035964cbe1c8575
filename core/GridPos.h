#pragma once
#include <compare>
#include <cstdint>
#include <functional>

#include "engine/scene/Geometry.h"

namespace vf {

// A cell of a floor: x to the right, y upwards. The key of every per-floor map.
struct GridPos {
    // Column and row.
    std::int32_t x = 0;
    std::int32_t y = 0;

    // The cell at the origin.
    constexpr GridPos() = default;
    // The cell at column px, row py.
    constexpr GridPos(std::int32_t px, std::int32_t py) : x(px), y(py) {}
    // The same cell as an engine tile-grid cell.
    constexpr explicit GridPos(engine::Int2 cell) : x(cell.x), y(cell.y) {}
    // This cell as an engine tile-grid cell.
    constexpr engine::Int2 ToCell() const { return {x, y}; }

    friend constexpr bool operator==(GridPos, GridPos) = default;
    friend constexpr auto operator<=>(GridPos, GridPos) = default;
    friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr GridPos operator-(GridPos a, GridPos b) { return {a.x - b.x, a.y - b.y}; }
};

// Hashes a cell for unordered maps and sets.
struct GridPosHash {
    // The cell's hash, the same as its engine cell's.
    std::size_t operator()(GridPos p) const noexcept { return engine::Int2Hash{}(p.ToCell()); }
};

}  // namespace vf
