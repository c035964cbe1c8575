#include "dungeon/FloorGrid.h"

#include <algorithm>
#include <utility>

namespace vf {

namespace {
constexpr std::size_t kCells = static_cast<std::size_t>(FloorGrid::Side) * FloorGrid::Side;
}

FloorGrid::FloorGrid()
    : types_(kCells, FunctionalType::None), flags_(kCells, 0), changed_(kCells, 0) {}

FunctionalType FloorGrid::Type(GridPos cell) const {
    return Contains(cell) ? types_[Index(cell)] : FunctionalType::None;
}

bool FloorGrid::HasFog(GridPos cell) const {
    return !Contains(cell) || (flags_[Index(cell)] & Fog) != 0;
}

bool FloorGrid::IsDimmed(GridPos cell) const {
    return !Contains(cell) || (flags_[Index(cell)] & Dimmed) != 0;
}

void FloorGrid::Touch(std::size_t index, GridPos cell) {
    if (changed_[index] == 0) {
        changed_[index] = 1;
        changes_.push_back(cell);
    }
}

void FloorGrid::SetType(GridPos cell, FunctionalType type) {
    if (!Contains(cell)) {
        return;
    }
    const std::size_t i = Index(cell);
    if (types_[i] != type) {
        types_[i] = type;
        Touch(i, cell);
    }
}

void FloorGrid::SetFlag(GridPos cell, Flag flag, bool on) {
    if (!Contains(cell)) {
        return;
    }
    const std::size_t i = Index(cell);
    const auto next = static_cast<std::uint8_t>(on ? flags_[i] | flag : flags_[i] & ~flag);
    if (flags_[i] != next) {
        flags_[i] = next;
        Touch(i, cell);
    }
}

void FloorGrid::SetFog(GridPos cell, bool fog) {
    SetFlag(cell, Fog, fog);
}

void FloorGrid::SetDimmed(GridPos cell, bool dimmed) {
    SetFlag(cell, Dimmed, dimmed);
}

void FloorGrid::TouchAll() {
    for (int x = -Extent; x <= Extent; ++x) {
        for (int y = -Extent; y <= Extent; ++y) {
            Touch(Index({x, y}), {x, y});
        }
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
    for (const GridPos cell : changes_) {
        changed_[Index(cell)] = 0;
    }
    return std::exchange(changes_, {});
}

}  // namespace vf
