#include "engine/scene/TileLayer.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// One counter for every layer: a new layer never starts at a version another layer had.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

TileLayer::TileLayer(std::string tag, int drawOrder)
    : tag_(std::move(tag)), drawOrder_(drawOrder), version_(NextVersion()) {}

void TileLayer::Set(Int2 cell, std::string tile) {
    auto [it, added] = cells_.try_emplace(cell, std::move(tile));
    if (added) {
        version_ = NextVersion();
    } else if (it->second != tile) {
        // try_emplace leaves the argument untouched when the cell was already there.
        it->second = std::move(tile);
        version_ = NextVersion();
    }
}

void TileLayer::Clear(Int2 cell) {
    if (cells_.erase(cell) > 0) {
        version_ = NextVersion();
    }
}

void TileLayer::ClearAll() {
    if (!cells_.empty()) {
        cells_.clear();
        version_ = NextVersion();
    }
}

const std::string* TileLayer::Get(Int2 cell) const {
    const auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : &it->second;
}

CellArea TileLayer::UsedArea() const {
    CellArea area;
    bool first = true;
    for (const auto& [cell, tile] : cells_) {
        if (first) {
            area.min = area.max = cell;
            first = false;
            continue;
        }
        area.min = {std::min(area.min.x, cell.x), std::min(area.min.y, cell.y)};
        area.max = {std::max(area.max.x, cell.x), std::max(area.max.y, cell.y)};
    }
    return area;
}

}  // namespace engine
