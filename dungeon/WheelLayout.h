#pragma once
#include "dungeon/FloorLayout.h"

namespace vf {

// A hub room at the centre with rooms around it at compass spots, each joined to the hub.
class WheelLayout final : public FloorLayout {
  public:
    // The floor that uses this layout.
    static constexpr int LevelIndex = 5;

    // Carves with the base layout's context.
    using FloorLayout::FloorLayout;
    bool GenerateLayout() override;
};

}  // namespace vf
