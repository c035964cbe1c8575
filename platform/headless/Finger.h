#pragma once
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace vf {

// One finger on the screen of the current scene: touches go through the scene's gesture
// recogniser exactly as a player's would. Points are screen points.
class Finger {
  public:
    // Seconds a drag holds still before it moves, so it is not taken for a tap.
    static constexpr double DragHold = 0.05;

    explicit Finger(engine::Engine& engine) : engine_(engine) {}

    // Touch and let go at once. False when no scene is loaded.
    bool Tap(engine::Vec2 point);
    // Press, hold a moment, move to the other point and lift. False when no scene is loaded.
    bool Drag(engine::Vec2 from, engine::Vec2 to);
    // Press and rest there for a while, then lift. False when no scene is loaded.
    bool Hold(engine::Vec2 point, double seconds);

    // Where a shown entity of the current scene is on the screen; nothing when none is shown.
    std::optional<engine::Vec2> EntityPoint(const std::string& name) const;
    // The centre of a floor cell, through the camera, where a finger would touch it.
    std::optional<engine::Vec2> CellPoint(engine::Int2 cell) const;

  private:
    // Down on one point, the clock on for a while, then across to the other (if it differs) and
    // up there.
    bool PressFor(engine::Vec2 down, double seconds, engine::Vec2 up);

    engine::Engine& engine_;
};

}  // namespace vf
