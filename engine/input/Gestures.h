#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/time/Clock.h"

namespace engine {

enum class GestureKind { Tap, LongPress, Pinch };
enum class GestureState { Began, Executing, Ended };

// One piece of pointer input as the front end handed it over, kept so a run can be played again.
struct PointerInput {
    enum class Kind : std::uint8_t {
        Down,
        Move,
        Up,
        Cancel,
        PinchBegan,
        PinchMoved,
        PinchEnded,
        Wheel
    };
    Kind kind = Kind::Down;
    Vec2 point;
    // A pinch's scale, or the wheel's turn.
    float amount = 0;
    bool operator==(const PointerInput&) const = default;
};

// One report of a recognised gesture, in logical screen pixels.
struct Gesture {
    GestureKind kind = GestureKind::Tap;
    GestureState state = GestureState::Ended;
    Vec2 point;
    // Where the finger went down.
    Vec2 start;
    // Movement since the previous report of this gesture.
    Vec2 delta;
    // Pinch: the zoom factor since the previous report (above 1 spreads the fingers).
    float scale = 1;
};

// Turns pointer input into taps, long presses and pinches for the scene's handlers.
// A tap is a release within TapMaxSeconds that moved at most TapSlop pixels; a long press begins
// once the pointer has been held for the handler's minimum duration, then reports each move and
// its end. Times are seconds of game time, compared in whole microseconds.
class Gestures {
  public:
    using Handler = std::function<void(const Gesture&)>;
    using Id = int;

    static constexpr double TapMaxSeconds = 0.5;
    static constexpr float TapSlop = 12;
    // Points are taken to the nearest sixteenth of a pixel, so a recording of them is exact and
    // small.
    static constexpr float PointsPerPixel = 16;
    static Vec2 Snap(Vec2 point);

    Id OnTap(Handler handler);
    Id OnLongPress(double minimumSeconds, Handler handler);
    Id OnPinch(Handler handler);
    // Every report of every gesture, before the gesture's own handlers.
    Id OnAnyGesture(Handler handler);
    void Remove(Id id);
    // Forgets every handler and any gesture in progress.
    void Reset();

    void PointerDown(Vec2 point, double now);
    void PointerMove(Vec2 point, double now);
    void PointerUp(Vec2 point, double now);
    // Ends the press in progress without a tap (a second finger turned it into a pinch); a long
    // press already begun reports its end.
    void CancelPointer(double now);
    // A pinch reported by the front end (two fingers, or the mouse wheel as a quick pinch).
    void Pinch(GestureState state, float scale, Vec2 focus);
    // The mouse wheel turned by this much (above 0 away from the user).
    void Wheel(float delta);
    // The wheel's movement since the last call.
    float TakeWheel() { return std::exchange(wheel_, 0.0f); }
    // Begins the long presses whose minimum duration has passed.
    void Update(double now);

    // Told of every input before it acts (null: nobody listens).
    void SetObserver(std::function<void(const PointerInput&)> observer) {
        observer_ = std::move(observer);
    }
    // Acts on a recorded input as if the front end handed it over now.
    void Apply(const PointerInput& input, double now);

    bool PointerIsDown() const { return down_; }
    Vec2 PointerPosition() const { return current_; }
    Vec2 PressStart() const { return start_; }

  private:
    struct Registration {
        Id id;
        GestureKind kind;
        double minimumSeconds;
        Handler handler;
        bool began = false;
        bool any = false;
    };
    void Deliver(Registration& reg, const Gesture& gesture);
    void Observe(PointerInput::Kind kind, Vec2 point, float amount = 0);
    void Down(Vec2 point, double now);
    void Move(Vec2 point, double now);
    void Up(Vec2 point, double now);
    void PinchAt(GestureState state, float scale, Vec2 focus);
    void BeginDueLongPresses(double now);

    std::vector<Registration> registrations_;
    Id nextId_ = 1;
    bool down_ = false;
    // Whole microseconds, so a press held exactly TapMaxSeconds is judged exactly.
    Micros downTime_ = 0;
    Vec2 start_;
    Vec2 current_;
    Vec2 lastReported_;
    bool movedTooFar_ = false;
    float wheel_ = 0;
    std::function<void(const PointerInput&)> observer_;
};

}  // namespace engine
