#pragma once
#include <SDL.h>

#include <vector>

#include "engine/input/Gestures.h"
#include "platform/sdl/Letterbox.h"

namespace vf {

// Turns mouse and touch events into the scene's gestures: a button or one finger is the
// pointer, the wheel a quick pinch at the cursor, two fingers a pinch by the ratio of their
// distances. A press that starts in the borders around the screen is ignored.
class SdlInput {
  public:
    // Zoom factor of one wheel notch.
    static constexpr float WheelStep = 1.1f;

    // Passes one event on; anything that is not pointer input is left alone. windowSize is in
    // window units, the space finger positions are fractions of.
    void Handle(const SDL_Event& event, engine::Gestures& gestures, double now,
                const Letterbox& letterbox, engine::Int2 windowSize);

  private:
    struct Finger {
        SDL_FingerID id;
        engine::Vec2 point;
    };
    struct Context {
        engine::Gestures& gestures;
        double now;
        const Letterbox& letterbox;
    };

    void MouseButton(const SDL_MouseButtonEvent& button, const Context& context);
    void Wheel(const SDL_MouseWheelEvent& wheel, const Context& context);
    void FingerDown(SDL_FingerID id, engine::Vec2 point, const Context& context);
    void FingerMotion(SDL_FingerID id, engine::Vec2 point, const Context& context);
    void FingerUp(SDL_FingerID id, engine::Vec2 point, const Context& context);
    Finger* FindFinger(SDL_FingerID id);
    float FingerDistance() const;
    engine::Vec2 FingerMidpoint() const;

    bool mouseDown_ = false;
    // At most two fingers are followed; the first drives the pointer until a second lands.
    std::vector<Finger> fingers_;
    bool fingerIsPointer_ = false;
    bool pinching_ = false;
    float lastDistance_ = 0;
};

}  // namespace vf
