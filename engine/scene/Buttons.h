#pragma once
#include <functional>
#include <unordered_map>

#include "engine/scene/Scene.h"

namespace engine {

// Tappable widgets of a scene: a tap goes to the frontmost entity under it, or to the nearest
// of its parents that is a button. Anything else in front blocks the buttons behind.
class Buttons {
  public:
    explicit Buttons(Scene& scene);
    ~Buttons();
    Buttons(const Buttons&) = delete;
    Buttons& operator=(const Buttons&) = delete;

    void Add(const Entity& button, std::function<void()> onPress);
    void Remove(const Entity& button) { actions_.erase(&button); }
    // Presses the button under a screen point; false when no button is there.
    bool Press(Vec2 screenPoint);

  private:
    Scene& scene_;
    Gestures::Id tapId_;
    std::unordered_map<const Entity*, std::function<void()>> actions_;
};

}  // namespace engine
