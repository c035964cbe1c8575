/*
 * Sends touches to the current scene's input, stamped with the engine's time, and finds the screen
 * points to touch. Tap lets no game time pass between down and up, while Drag and Hold share
 * PressFor, which runs the clock in between. Without a scene the touches return false and the
 * lookups return nothing.
 */
#include "platform/headless/Finger.h"

namespace vf {

bool Finger::Tap(engine::Vec2 point) {
    engine::Scene* scene = engine_.CurrentScene();
    if (scene == nullptr) {
        return false;
    }
    scene->Input().PointerDown(point, engine_.Now());
    // The tap may have changed the scene; the new one gets no release.
    if (engine::Scene* after = engine_.CurrentScene()) {
        after->Input().PointerUp(point, engine_.Now());
    }
    return true;
}

bool Finger::Drag(engine::Vec2 from, engine::Vec2 to) {
    return PressFor(from, DragHold, to);
}

bool Finger::Hold(engine::Vec2 point, double seconds) {
    return PressFor(point, seconds, point);
}

bool Finger::PressFor(engine::Vec2 down, double seconds, engine::Vec2 up) {
    engine::Scene* scene = engine_.CurrentScene();
    if (scene == nullptr) {
        return false;
    }
    scene->Input().PointerDown(down, engine_.Now());
    engine_.Advance(seconds);
    // Hold passes the same point twice, so no move is sent and the finger counts as resting; a
    // drag moves only after the wait.
    if (up.x != down.x || up.y != down.y) {
        scene->Input().PointerMove(up, engine_.Now());
    }
    scene->Input().PointerUp(up, engine_.Now());
    return true;
}

std::optional<engine::Vec2> Finger::EntityPoint(const std::string& name) const {
    engine::Scene* scene = engine_.CurrentScene();
    engine::Entity* target = scene ? scene->Find(name) : nullptr;
    if (target == nullptr || !target->Shown()) {
        return std::nullopt;
    }
    const auto where = target->WorldPosition();
    // A screen-space entity's position already is a screen point; a world one has to go through
    // the camera.
    return target->GetSpace() == engine::Space::Screen ? where : scene->WorldToScreen(where);
}

std::optional<engine::Vec2> Finger::CellPoint(engine::Int2 cell) const {
    engine::Scene* scene = engine_.CurrentScene();
    if (scene == nullptr) {
        return std::nullopt;
    }
    return scene->WorldToScreen(scene->Tiles().CellCentre(cell));
}

}  // namespace vf
