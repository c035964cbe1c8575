/*
 * Keeps a floor's cell types and fog and dim flags in flat arrays, and records what changed for
 * whoever repaints or caches. Writers go through Touch, which queues a cell once until TakeChanges
 * drains the queue, and take a new version number. Type and fog changes also move the path
 * version, while dimming alone does not.
 */
#include "dungeon/FloorGrid.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace vf {

FloorGrid::FloorGrid()
    : types_(Cells, FunctionalType::None), flags_(Cells, 0), changed_(Cells, 0) {}

// The counter is shared by all grids, so two grids have equal versions only when one was copied
// from the other and neither changed since. Relaxed order is enough because only uniqueness
// matters.
std::uint64_t FloorGrid::NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

unsigned FloorGrid::FogRing(GridPos c) const {
    const std::array<GridPos, 8> ring{GridPos{c.x + 1, c.y}, GridPos{c.x + 1, c.y + 1},
                                      GridPos{c.x, c.y + 1}, GridPos{c.x - 1, c.y + 1},
                                      GridPos{c.x - 1, c.y}, GridPos{c.x - 1, c.y - 1},
                                      GridPos{c.x, c.y - 1}, GridPos{c.x + 1, c.y - 1}};
    const bool inner = c.x > -Extent && c.x < Extent && c.y > -Extent && c.y < Extent;
    // IndexOf is valid only inside the square, so an edge cell gets a dummy 0 and goes through
    // HasFog instead.
    const auto i = inner ? static_cast<std::ptrdiff_t>(IndexOf(c)) : 0;
    const std::array<std::ptrdiff_t, 8> steps{Side,  Side + 1,  1,  1 - Side,
                                              -Side, -Side - 1, -1, Side - 1};
    unsigned bits = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        // Inside the edge every neighbour is in the square: no check is needed.
        const bool fog =
            inner ? (flags_[static_cast<std::size_t>(i + steps[k])] & Fog) != 0 : HasFog(ring[k]);
        bits |= static_cast<unsigned>(fog) << k;
    }
    return bits;
}

bool FloorGrid::ClearAround(GridPos cell) const {
    if (cell.x <= -Extent || cell.x >= Extent || cell.y <= -Extent || cell.y >= Extent) {
        // On or beyond the square's edge some neighbours lie outside it, always fogged.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (!HasFog({cell.x + dx, cell.y + dy})) {
                    return true;
                }
            }
        }
        return false;
    }
    const std::uint8_t* left = &flags_[IndexOf({cell.x - 1, cell.y})];
    const std::uint8_t* mid = left + Side;
    const std::uint8_t* right = mid + Side;
    // The Fog bit survives the AND only if all nine cells have it, so zero means at least one is
    // clear.
    const auto fogged = left[-1] & left[0] & left[1] & mid[-1] & mid[0] & mid[1] & right[-1] &
                        right[0] & right[1] & Fog;
    return fogged == 0;
}

void FloorGrid::SetType(GridPos cell, FunctionalType type) {
    if (!Contains(cell)) {
        return;
    }
    const std::size_t i = IndexOf(cell);
    // Writing the same type again must not move the versions, or cached results would be dropped
    // for nothing.
    if (types_[i] != type) {
        types_[i] = type;
        Touch(i);
        version_ = NextVersion();
        pathVersion_ = version_;
    }
}

void FloorGrid::SetFlag(GridPos cell, Flag flag, bool on) {
    if (!Contains(cell)) {
        return;
    }
    SetFlagAt(IndexOf(cell), flag, on);
}

void FloorGrid::SetFog(GridPos cell, bool fog) {
    SetFlag(cell, Fog, fog);
}

void FloorGrid::SetDimmed(GridPos cell, bool dimmed) {
    SetFlag(cell, Dimmed, dimmed);
}

void FloorGrid::TouchAll() {
    version_ = NextVersion();
    pathVersion_ = version_;
    for (std::size_t i = 0; i < Cells; ++i) {
        Touch(i);
    }
}

void FloorGrid::FogAndDimAll() {
    for (auto& f : flags_) {
        f = Fog | Dimmed;
    }
    TouchAll();
}

void FloorGrid::ClearAll() {
    std::fill(types_.begin(), types_.end(), FunctionalType::None);
    std::fill(flags_.begin(), flags_.end(), std::uint8_t{0});
    TouchAll();
}

std::vector<GridPos> FloorGrid::TakeChanges() {
    std::vector<GridPos> cells;
    cells.reserve(changes_.size());
    for (const std::uint16_t i : changes_) {
        // Without this reset Touch would never queue the cell again.
        changed_[i] = 0;
        // Undoes IndexOf: 2107 / 63 = 33 and 2107 % 63 = 28, giving cell (2, -3).
        cells.push_back({i / Side - Extent, i % Side - Extent});
    }
    changes_.clear();
    return cells;
}

}  // namespace vf
