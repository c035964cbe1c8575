#pragma once
#include "dungeon/FloorLayout.h"

namespace vf {

// Three small rooms in a line through the centre: entrance, the boss's room, exit.
class BossLayout final : public FloorLayout {
  public:
    using FloorLayout::FloorLayout;
    bool GenerateLayout() override;
};

}  // namespace vf
