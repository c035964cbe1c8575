/*
 * Routes the scene's taps to button actions through a handler that captures this, which the
 * destructor removes; the scene must therefore outlive the object.
 */
#include "engine/scene/Buttons.h"

namespace engine {

Buttons::Buttons(Scene& scene) : scene_(scene) {
    tapId_ = scene_.Input().OnTap([this](const Gesture& tap) { Press(tap.point); });
}

Buttons::~Buttons() {
    scene_.Input().Remove(tapId_);
}

void Buttons::Add(const Entity& button, std::function<void()> onPress) {
    // Keyed by address, so an entity should be removed here before it is destroyed. Adding it
    // again replaces its action.
    actions_[&button] = std::move(onPress);
}

bool Buttons::Press(Vec2 screenPoint) {
    const auto hits = scene_.EntitiesAt(screenPoint);
    if (hits.empty()) {
        return false;
    }
    for (const Entity* e = hits.front(); e; e = e->Parent()) {
        if (const auto it = actions_.find(e); it != actions_.end()) {
            // Copy: the action may remove buttons or replace the scene's widgets.
            const auto action = it->second;
            action();
            return true;
        }
    }
    return false;
}

}  // namespace engine
