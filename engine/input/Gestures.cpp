/*
 * Recognises taps, long presses and pinches from pointer input and reports them to registered
 * handlers. The public input methods round the point where there is one, tell the observer, and
 * then act through private counterparts; Apply feeds recorded input through the same public
 * methods. Handlers may change the registrations while being called, so the code first collects
 * ids and looks each one up again before delivering. Update has to be called regularly, or a long
 * press held still would not begin until the next move or release.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gestures::Id Gestures::OnTap(Handler handler) {
    registrations_.push_back({nextId_, GestureKind::Tap, 0, std::move(handler)});
    return nextId_++;
}

Gestures::Id Gestures::OnLongPress(double minimumSeconds, Handler handler) {
    registrations_.push_back({nextId_, GestureKind::LongPress, minimumSeconds, std::move(handler)});
    return nextId_++;
}

Gestures::Id Gestures::OnPinch(Handler handler) {
    registrations_.push_back({nextId_, GestureKind::Pinch, 0, std::move(handler)});
    return nextId_++;
}

// The Tap kind is only a filler here: the any flag makes Up skip this entry, and it is reached
// through Deliver instead.
Gestures::Id Gestures::OnAnyGesture(Handler handler) {
    registrations_.push_back({nextId_, GestureKind::Tap, 0, std::move(handler), false, true});
    return nextId_++;
}

void Gestures::Remove(Id id) {
    std::erase_if(registrations_, [id](const Registration& r) { return r.id == id; });
}

// With down_ cleared, the rest of a press in progress is ignored until the next Down. nextId_
// keeps counting, so an old id cannot remove a newer handler.
void Gestures::Reset() {
    registrations_.clear();
    down_ = false;
}

void Gestures::Deliver(Registration& reg, const Gesture& gesture) {
    // Handlers may add or remove registrations: call through copies, looked up by id.
    const Id id = reg.id;
    // The copies are taken before the first call, so a listener removed by an earlier one still
    // hears this report. The gesture's own handler is added last.
    std::vector<Handler> listeners;
    for (const auto& r : registrations_) {
        if (r.any) {
            listeners.push_back(r.handler);
        }
    }
    auto own = std::find_if(registrations_.begin(), registrations_.end(),
                            [id](const Registration& r) { return r.id == id; });
    if (own == registrations_.end()) {
        return;
    }
    listeners.push_back(own->handler);
    for (const auto& listener : listeners) {
        listener(gesture);
    }
}

// For example, 10.3 * 16 = 164.8 rounds to 165, giving 10.3125. Sixteenths are exact in binary, so
// snapping a recorded point again leaves it as it is.
Vec2 Gestures::Snap(Vec2 point) {
    return {std::round(point.x * PointsPerPixel) / PointsPerPixel,
            std::round(point.y * PointsPerPixel) / PointsPerPixel};
}

void Gestures::Observe(PointerInput::Kind kind, Vec2 point, float amount) {
    if (observer_) {
        observer_(PointerInput{kind, point, amount});
    }
}

void Gestures::PointerDown(Vec2 point, double now) {
    point = Snap(point);
    Observe(PointerInput::Kind::Down, point);
    Down(point, now);
}

void Gestures::PointerMove(Vec2 point, double now) {
    point = Snap(point);
    Observe(PointerInput::Kind::Move, point);
    Move(point, now);
}

void Gestures::PointerUp(Vec2 point, double now) {
    point = Snap(point);
    Observe(PointerInput::Kind::Up, point);
    Up(point, now);
}

void Gestures::CancelPointer(double now) {
    Observe(PointerInput::Kind::Cancel, {});
    // Marking the press as moved rules out a tap, and releasing at current_ adds no further move.
    // Calling the private Up keeps the observer from hearing a release as well as the cancel.
    movedTooFar_ = true;
    Up(current_, now);
}

void Gestures::Pinch(GestureState state, float scale, Vec2 focus) {
    focus = Snap(focus);
    const auto kind = state == GestureState::Began       ? PointerInput::Kind::PinchBegan
                      : state == GestureState::Executing ? PointerInput::Kind::PinchMoved
                                                         : PointerInput::Kind::PinchEnded;
    Observe(kind, focus, scale);
    PinchAt(state, scale, focus);
}

void Gestures::Wheel(float delta) {
    Observe(PointerInput::Kind::Wheel, {}, delta);
    // Turns add up until TakeWheel collects them, so several between two reads are not lost.
    wheel_ += delta;
}

void Gestures::Apply(const PointerInput& input, double now) {
    using Kind = PointerInput::Kind;
    switch (input.kind) {
        case Kind::Down:
            return PointerDown(input.point, now);
        case Kind::Move:
            return PointerMove(input.point, now);
        case Kind::Up:
            return PointerUp(input.point, now);
        case Kind::Cancel:
            return CancelPointer(now);
        case Kind::PinchBegan:
            return Pinch(GestureState::Began, input.amount, input.point);
        case Kind::PinchMoved:
            return Pinch(GestureState::Executing, input.amount, input.point);
        case Kind::PinchEnded:
            return Pinch(GestureState::Ended, input.amount, input.point);
        case Kind::Wheel:
            return Wheel(input.amount);
    }
}

void Gestures::Down(Vec2 point, double now) {
    down_ = true;
    downTime_ = ToMicros(now);
    start_ = current_ = lastReported_ = point;
    movedTooFar_ = false;
    for (auto& reg : registrations_) {
        reg.began = false;
    }
    // A long press with a minimum of 0 begins at once.
    BeginDueLongPresses(now);
}

// Begins each long press once per pointer press, as began filters out those already started.
// Distance does not matter here: a pointer that has moved too far for a tap can still begin one.
// Held from 1.0 to 1.4 seconds, the press counts 400000 microseconds and meets a minimum of 0.4.
void Gestures::BeginDueLongPresses(double now) {
    if (!down_) {
        return;
    }
    std::vector<Id> due;
    for (const auto& reg : registrations_) {
        if (reg.kind == GestureKind::LongPress && !reg.began &&
            ToMicros(now) - downTime_ >= ToMicros(reg.minimumSeconds)) {
            due.push_back(reg.id);
        }
    }
    for (Id id : due) {
        auto it = std::find_if(registrations_.begin(), registrations_.end(),
                               [id](const Registration& r) { return r.id == id; });
        if (it == registrations_.end()) {
            continue;
        }
        // Set before delivering, because the handler may change the list and leave this iterator
        // invalid.
        it->began = true;
        Deliver(*it, {GestureKind::LongPress, GestureState::Began, current_, start_, {}, 1});
    }
    lastReported_ = current_;
}

void Gestures::Update(double now) {
    BeginDueLongPresses(now);
}

void Gestures::Move(Vec2 point, double now) {
    if (!down_) {
        return;
    }
    // Runs before current_ changes, so a long press that falls due now begins at the old point and
    // then reports this move with its full delta.
    BeginDueLongPresses(now);
    current_ = point;
    // Measured from the start, not along the path, and not undone by moving back. A move of (9,
    // 12) has length 15 and rules out a tap; exactly 12 does not.
    if ((current_ - start_).Length() > TapSlop) {
        movedTooFar_ = true;
    }
    const Vec2 delta = current_ - lastReported_;
    lastReported_ = current_;
    std::vector<Id> active;
    for (const auto& reg : registrations_) {
        if (reg.kind == GestureKind::LongPress && reg.began) {
            active.push_back(reg.id);
        }
    }
    for (Id id : active) {
        auto it = std::find_if(registrations_.begin(), registrations_.end(),
                               [id](const Registration& r) { return r.id == id; });
        if (it != registrations_.end()) {
            Deliver(*it,
                    {GestureKind::LongPress, GestureState::Executing, current_, start_, delta, 1});
        }
    }
}

void Gestures::Up(Vec2 point, double now) {
    if (!down_) {
        return;
    }
    // A release at a new point counts as a move first, so the final stretch is reported and
    // checked against the tap distance.
    if (point != current_) {
        Move(point, now);
    }
    // A long press that fell due since the last frame still gets its beginning before its end.
    BeginDueLongPresses(now);
    down_ = false;
    // A tap and a long press can both come from one press: held still for 0.4 seconds with a
    // minimum of 0.3, it ends the long press and also counts as a tap.
    const bool isTap = !movedTooFar_ && ToMicros(now) - downTime_ <= ToMicros(TapMaxSeconds);
    std::vector<std::pair<Id, GestureKind>> targets;
    for (const auto& reg : registrations_) {
        if (reg.any) {
            continue;
        }
        if ((reg.kind == GestureKind::LongPress && reg.began) ||
            (reg.kind == GestureKind::Tap && isTap)) {
            targets.emplace_back(reg.id, reg.kind);
        }
    }
    for (const auto& [id, kind] : targets) {
        auto it = std::find_if(registrations_.begin(), registrations_.end(),
                               [id = id](const Registration& r) { return r.id == id; });
        if (it == registrations_.end()) {
            continue;
        }
        it->began = false;
        Deliver(*it, {kind, GestureState::Ended, current_, start_, {}, 1});
    }
}

// Pinches do not depend on down_, so they are reported with or without a press in progress. The
// focus serves as both point and start, and the delta stays zero.
void Gestures::PinchAt(GestureState state, float scale, Vec2 focus) {
    std::vector<Id> targets;
    for (const auto& reg : registrations_) {
        if (reg.kind == GestureKind::Pinch) {
            targets.push_back(reg.id);
        }
    }
    for (Id id : targets) {
        auto it = std::find_if(registrations_.begin(), registrations_.end(),
                               [id](const Registration& r) { return r.id == id; });
        if (it != registrations_.end()) {
            Deliver(*it, {GestureKind::Pinch, state, focus, focus, {}, scale});
        }
    }
}

}  // namespace engine
