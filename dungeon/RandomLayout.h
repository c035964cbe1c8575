#pragma once
#include "dungeon/FloorLayout.h"

namespace vf {

// Rooms dropped at random spots, then joined until every room is reachable.
class RandomLayout final : public FloorLayout {
  public:
    // Extra attempts made only when the usual ones left the floor short of rooms.
    static constexpr int MaxExtraRoomAttempts = 1000;

    // Carves with the base layout's context.
    using FloorLayout::FloorLayout;
    bool GenerateLayout() override;

  private:
    void AttemptRandomRoom();
};

}  // namespace vf
