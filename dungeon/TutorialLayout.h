#pragma once
#include "dungeon/FloorLayout.h"

namespace vf {

// Seven small rooms around the centre, joined in a chain; the tutorial's content addresses them
// by index.
class TutorialLayout final : public FloorLayout {
  public:
    static constexpr int NumTutorialRooms = 7;

    // Carves with the base layout's context.
    using FloorLayout::FloorLayout;
    bool GenerateLayout() override;
};

}  // namespace vf
