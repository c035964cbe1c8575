#pragma once
#include <string_view>

#include "engine/scene/Grid.h"

namespace vf {

// The eight tile layers of a live floor, found by tag. Only the functional layer carries rules.
struct FloorLayers {
    static constexpr std::string_view FunctionalTag = "Functional";
    static constexpr std::string_view FloorsTag = "Floors";
    static constexpr std::string_view WallsTag = "Walls";
    static constexpr std::string_view DoorsTag = "Doors";
    static constexpr std::string_view FurnitureTag = "Furniture";
    static constexpr std::string_view FogOfWarTag = "FogOfWar";
    static constexpr std::string_view CurrentVisionTag = "CurrentVision";
    static constexpr std::string_view UIIndicatorsTag = "UIIndicators";

    // The layers by role, bottom to top; null where a grid lacks one.
    engine::TileLayer* functional = nullptr;
    engine::TileLayer* floors = nullptr;
    engine::TileLayer* walls = nullptr;
    engine::TileLayer* doors = nullptr;
    engine::TileLayer* furniture = nullptr;
    engine::TileLayer* fogOfWar = nullptr;
    engine::TileLayer* currentVision = nullptr;
    engine::TileLayer* uiIndicators = nullptr;

    // Adds those of the eight layers a grid lacks, bottom to top, and returns all eight.
    static FloorLayers AddTo(engine::Grid& grid);
    // The layers of a grid by tag; a later layer with a tag replaces an earlier one, and a
    // missing tag leaves its pointer null.
    static FloorLayers Find(const engine::Grid& grid);
};

}  // namespace vf
