/*
 * Moves a menu panel in or out as a coroutine that waits one step, shifts the panel and fades the
 * optional backlay. The routines hold references, so the panel and backlay must outlive them.
 */
#include "ui/PanelSlide.h"

#include <algorithm>

namespace vf {

namespace {

void ChangeOpacity(engine::Entity* backlay, float by) {
    if (backlay) {
        backlay->opacity = std::clamp(backlay->opacity + by, 0.0f, 1.0f);
    }
}

}  // namespace

engine::Routine PanelSlide::Up(engine::Entity& panel, engine::Entity* backlay, engine::Vec2 place) {
    float below = Distance;
    float step = 1.1f;
    panel.visible = true;
    panel.position = {place.x, place.y + below * MenuUnit};
    while (below > 0) {
        co_await engine::Wait{StepSeconds};
        // The offsets run 5, 3.9, 2.9, 2.0, 1.2, 0.5 and then 0, because max cuts the sixth step
        // short.
        below = std::max(0.0f, below - step);
        step = std::max(0.1f, step - 0.1f);
        panel.position = {place.x, place.y + below * MenuUnit};
        ChangeOpacity(backlay, -0.15f);
    }
}

engine::Routine PanelSlide::Down(engine::Entity& panel, engine::Entity* backlay,
                                 engine::Vec2 place) {
    float below = 0;
    float step = 0;
    while (below < Distance) {
        co_await engine::Wait{StepSeconds};
        // The first step is 0, so the panel starts moving on the second wait and reaches the full
        // distance on the eleventh.
        below = std::min(Distance, below + step);
        step += 0.1f;
        panel.position = {place.x, place.y + below * MenuUnit};
        ChangeOpacity(backlay, 0.15f);
    }
    panel.visible = false;
    panel.position = place;
}

}  // namespace vf
