#pragma once
#include "dungeon/FloorLayout.h"

namespace vf {

// A centre room and up to eight around it, shuffled, all joined to the entrance.
class OrderlyLayout final : public FloorLayout {
  public:
    // The floor that uses this layout.
    static constexpr int LevelIndex = 8;

    // Carves with the base layout's context.
    using FloorLayout::FloorLayout;
    bool GenerateLayout() override;
};

}  // namespace vf
