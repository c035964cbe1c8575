#pragma once
#include "engine/scene/Entity.h"
#include "engine/time/Routine.h"

namespace vf {

// Screen pixels in one unit of the menus' slides (a tenth of the screen's height).
inline constexpr float MenuUnit = 96;

// The menus' panel slides, on the simulated clock. Slide up: the panel starts five units below
// its place and rises by a step that starts at 1.1 and shrinks by 0.1 every 0.02 s, while its
// backlay's alpha falls by 0.15 a step. Slide down: it falls by a step that starts at 0 and grows
// by 0.1 every 0.02 s until it is five units below, the backlay's alpha rising by 0.15 a step;
// then it is hidden and put back in its place.
class PanelSlide {
  public:
    static constexpr double StepSeconds = 0.02;
    static constexpr float Distance = 5;

    static engine::Routine Up(engine::Entity& panel, engine::Entity* backlay, engine::Vec2 place);
    static engine::Routine Down(engine::Entity& panel, engine::Entity* backlay, engine::Vec2 place);
};

}  // namespace vf
