/*
 * Ties each layer tag to its pointer in FloorLayers through one table, which both lookup and
 * creation walk. The table's order is also the draw order, so moving a row changes what covers
 * what.
 */
#include "dungeon/FloorLayers.h"

#include <array>
#include <utility>

namespace vf {
namespace {

using Member = engine::TileLayer* FloorLayers::*;

constexpr std::array<std::pair<std::string_view, Member>, 8> kLayers = {{
    {FloorLayers::FunctionalTag, &FloorLayers::functional},
    {FloorLayers::FloorsTag, &FloorLayers::floors},
    {FloorLayers::WallsTag, &FloorLayers::walls},
    {FloorLayers::DoorsTag, &FloorLayers::doors},
    {FloorLayers::FurnitureTag, &FloorLayers::furniture},
    {FloorLayers::FogOfWarTag, &FloorLayers::fogOfWar},
    {FloorLayers::CurrentVisionTag, &FloorLayers::currentVision},
    {FloorLayers::UIIndicatorsTag, &FloorLayers::uiIndicators},
}};

}  // namespace

FloorLayers FloorLayers::AddTo(engine::Grid& grid) {
    FloorLayers layers = Find(grid);
    // The count advances past layers already there, so a new one still gets its own place: if only
    // Walls is missing, it is added with order 2.
    int drawOrder = 0;
    for (const auto& [tag, member] : kLayers) {
        if (layers.*member == nullptr) {
            layers.*member = &grid.AddLayer(std::string(tag), drawOrder);
        }
        ++drawOrder;
    }
    // The functional markers are for the rules only, never drawn.
    layers.functional->visible = false;
    return layers;
}

FloorLayers FloorLayers::Find(const engine::Grid& grid) {
    FloorLayers layers;
    for (const auto& layer : grid.Layers()) {
        for (const auto& [tag, member] : kLayers) {
            if (layer->Tag() == tag) {
                // The pointer is borrowed from the grid's layer, so it must not outlive it.
                layers.*member = layer.get();
            }
        }
    }
    return layers;
}

}  // namespace vf
