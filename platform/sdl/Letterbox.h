#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Geometry.h"

namespace vf {

// Where the portrait logical screen sits in the window: a uniform scale and the borders around
// it. Scales of 1 or more are whole numbers so pixel art keeps square pixels; a window smaller
// than the screen shrinks it smoothly. Output pixels may be finer than window units on high
// density displays.
struct Letterbox {
    // Whole-number scales keep the desktop's pixel art square; a phone is filled edge to edge.
    enum class Scaling { WholeSteps, Fill };
    // Output pixels per logical pixel.
    float scale = 1;
    // The top left corner of the logical screen, in output pixels.
    engine::Vec2 offset;
    // Output pixels per window unit (mouse positions come in window units).
    engine::Vec2 outputPerWindow{1, 1};
    engine::Screen screen;

    // The placement of the screen in a window of this size whose drawable has that many pixels.
    static Letterbox Fit(engine::Int2 windowSize, engine::Int2 outputSize, engine::Screen screen,
                         Scaling scaling = Scaling::WholeSteps);

    engine::Vec2 LogicalToOutput(engine::Vec2 logical) const;
    engine::Vec2 OutputToLogical(engine::Vec2 output) const;
    engine::Vec2 WindowToLogical(engine::Vec2 window) const;
    // Whether a logical point lies on the screen rather than in the borders.
    bool OnScreen(engine::Vec2 logical) const;
    // The logical point nearest to this one that lies on the screen.
    engine::Vec2 ClampToScreen(engine::Vec2 logical) const;
};

}  // namespace vf
