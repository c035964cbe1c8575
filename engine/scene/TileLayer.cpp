#include "engine/scene/TileLayer.h"

#include <algorithm>

namespace engine {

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
