#pragma once
#include <compare>
#include <cstdint>
#include <functional>

#include "engine/scene/Geometry.h"

namespace vf {

// A cell of a floor: x to the right, y upwards. The key of every per-floor map.
struct GridPos {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr GridPos() = default;
    constexpr GridPos(std::int32_t px, std::int32_t py) : x(px), y(py) {}
    constexpr explicit GridPos(engine::Int2 cell) : x(cell.x), y(cell.y) {}
    constexpr engine::Int2 ToCell() const { return {x, y}; }

    friend constexpr bool operator==(GridPos, GridPos) = default;
    friend constexpr auto operator<=>(GridPos, GridPos) = default;
    friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr GridPos operator-(GridPos a, GridPos b) { return {a.x - b.x, a.y - b.y}; }
};

struct GridPosHash {
    std::size_t operator()(GridPos p) const noexcept { return engine::Int2Hash{}(p.ToCell()); }
};

}  // namespace vf
