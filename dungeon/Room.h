#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "engine/random/Random.h"

namespace vf {

// A rectangle of carved cells. It covers x in [bottomLeft.x, bottomLeft.x + width] and y in
// [bottomLeft.y, bottomLeft.y + height], both ends included: a room of width 5 is six cells wide.
struct Room {
    // The lowest, leftmost covered cell.
    GridPos bottomLeft;
    // The covered span less one on each axis.
    int width = 0;
    int height = 0;

    // An empty room at the origin.
    Room() = default;
    // The room with this corner and span.
    Room(GridPos bl, int w, int h) : bottomLeft(bl), width(w), height(h) {}

    // Whether this room lies wholly above, below, right of or left of the other, with a gap of
    // at least one cell.
    bool IsOver(const Room& that) const;
    bool IsUnder(const Room& that) const;
    bool IsRightOf(const Room& that) const;
    bool IsLeftOf(const Room& that) const;
    // Whether the covered cell ranges meet on both axes.
    bool Overlaps(const Room& that) const;
    // Whether the room covers the cell.
    bool Covers(GridPos cell) const;

    // The room of the list whose corner is nearest; the earlier wins ties; nullptr for none.
    const Room* FindClosest(const std::vector<const Room*>& rooms) const;
    // The room of the list whose corner is furthest (never one at distance 0); nullptr for none.
    const Room* FindFurthest(const std::vector<const Room*>& rooms) const;

    // A cell of the room short of its far edges.
    GridPos RandomPointWithin(engine::Random& rng) const;
    // A covered cell for which isEmpty holds, or NoCell when there is none.
    GridPos RandomEmptyPointWithin(engine::Random& rng,
                                   const std::function<bool(GridPos)>& isEmpty) const;
    // Every covered cell, x outer and y inner, both ascending.
    std::vector<GridPos> Cells() const;

    // The middle cell, rounded towards the bottom-left.
    GridPos getCenterCoords() const;
    // Bottom-left, bottom-right, top-left, top-right.
    std::array<GridPos, 4> getCorners() const;
    std::string ToString() const;

    friend bool operator==(const Room&, const Room&) = default;
};

}  // namespace vf
