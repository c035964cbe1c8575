/*
 * Keeps the tile layers sorted by draw order and maps between cells and world points. Layers are
 * held by pointer, so references to them survive both growth and sorting of the list.
 */
#include "engine/scene/Grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

TileLayer& Grid::AddLayer(std::string tag, int drawOrder) {
    layers_.push_back(std::make_unique<TileLayer>(std::move(tag), drawOrder));
    TileLayer& added = *layers_.back();
    // The sort is stable, so layers with equal draw order stay in the order they were added.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const auto& a, const auto& b) { return a->DrawOrder() < b->DrawOrder(); });
    return added;
}

TileLayer* Grid::FindByTag(std::string_view tag) {
    for (auto& layer : layers_) {
        if (layer->Tag() == tag) {
            return layer.get();
        }
    }
    return nullptr;
}

Vec2 Grid::CellToWorld(Int2 cell) const {
    return {origin.x + static_cast<float>(cell.x) * cellSize,
            origin.y + static_cast<float>(cell.y) * cellSize};
}

Vec2 Grid::CellCentre(Int2 cell) const {
    return CellToWorld(cell) + Vec2{cellSize / 2, cellSize / 2};
}

Int2 Grid::WorldToCell(Vec2 point) const {
    // Floor rather than a bare cast, which rounds towards zero: with origin 0 and cell size 1, x =
    // -0.5 belongs to cell -1, not 0.
    return {static_cast<std::int32_t>(std::floor((point.x - origin.x) / cellSize)),
            static_cast<std::int32_t>(std::floor((point.y - origin.y) / cellSize))};
}

}  // namespace engine
