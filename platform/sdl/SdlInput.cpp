/*
 * Follows the left mouse button and up to two fingers, and reports them as presses, moves,
 * releases and pinches in the screen's logical coordinates. Handle sorts each event to its method,
 * and the state kept between events decides what a later move or lift means. A press must begin on
 * the screen, while the moves and the release that follow are clamped to it, so a drag that leaves
 * the screen still ends properly. A second finger turns the press into a pinch, which ends as soon
 * as either finger lifts.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace vf {

void SdlInput::Handle(const SDL_Event& event, engine::Gestures& gestures, double now,
                      const Letterbox& letterbox, engine::Int2 windowSize) {
    const Context context{gestures, now, letterbox};
    // Finger positions arrive as fractions of the window: 0.5 across a window 800 wide becomes 400
    // before the letterbox maps it.
    const auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        return letterbox.WindowToLogical(
            {f.x * static_cast<float>(windowSize.x), f.y * static_cast<float>(windowSize.y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.button, context);
            break;
        case SDL_MOUSEMOTION:
            // Moves count only between a press and its release. Mouse events that SDL makes from
            // touches are dropped, since the finger events already report the same movement.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                const engine::Vec2 window{static_cast<float>(event.motion.x),
                                          static_cast<float>(event.motion.y)};
                gestures.PointerMove(letterbox.ClampToScreen(letterbox.WindowToLogical(window)),
                                     now);
            }
            break;
        case SDL_MOUSEWHEEL:
            Wheel(event.wheel, context);
            break;
        case SDL_FINGERDOWN:
            FingerDown(event.tfinger.fingerId, fingerPoint(event.tfinger), context);
            break;
        case SDL_FINGERMOTION:
            FingerMotion(event.tfinger.fingerId, fingerPoint(event.tfinger), context);
            break;
        case SDL_FINGERUP:
            FingerUp(event.tfinger.fingerId, fingerPoint(event.tfinger), context);
            break;
        default:
            break;
    }
}

void SdlInput::MouseButton(const SDL_MouseButtonEvent& button, const Context& context) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const engine::Vec2 point = context.letterbox.WindowToLogical(
        {static_cast<float>(button.x), static_cast<float>(button.y)});
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // A press in the borders leaves this false, so its moves and its release are ignored as
        // well.
        mouseDown_ = context.letterbox.OnScreen(point);
        if (mouseDown_) {
            context.gestures.PointerDown(point, context.now);
        }
    } else if (mouseDown_) {
        mouseDown_ = false;
        context.gestures.PointerUp(context.letterbox.ClampToScreen(point), context.now);
    }
}

void SdlInput::Wheel(const SDL_MouseWheelEvent& wheel, const Context& context) {
    // A flipped wheel reports the opposite sign, which is undone here so that the zoom direction
    // stays the same.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (notches == 0 || wheel.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const engine::Vec2 focus = context.letterbox.WindowToLogical(
        {static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)});
    if (!context.letterbox.OnScreen(focus)) {
        return;
    }
    // Notches multiply: two up give 1.21 and one down gives about 0.91, so equal turns up and down
    // cancel out.
    const float factor = std::pow(WheelStep, static_cast<float>(notches));
    // The whole pinch is sent within one event. The first and last steps carry a factor of 1, so
    // only the middle one zooms.
    context.gestures.Pinch(engine::GestureState::Began, 1, focus);
    context.gestures.Pinch(engine::GestureState::Executing, factor, focus);
    context.gestures.Pinch(engine::GestureState::Ended, 1, focus);
}

void SdlInput::FingerDown(SDL_FingerID id, engine::Vec2 point, const Context& context) {
    if (fingers_.empty()) {
        // A first finger that lands in the borders is not recorded, so its later motion and lift
        // find no finger and do nothing.
        if (!context.letterbox.OnScreen(point)) {
            return;
        }
        fingers_.push_back({id, point});
        fingerIsPointer_ = true;
        context.gestures.PointerDown(point, context.now);
        return;
    }
    // Third fingers and repeated presses of a known finger are dropped, which keeps the distance
    // and midpoint about the same two fingers.
    if (fingers_.size() >= 2 || FindFinger(id)) {
        return;
    }
    fingers_.push_back({id, point});
    // When the other finger is left over from an earlier pinch this is already false, and the new
    // pinch starts with no press to cancel.
    if (fingerIsPointer_) {
        // The first finger's press becomes part of the pinch, never a tap.
        context.gestures.CancelPointer(context.now);
        fingerIsPointer_ = false;
    }
    pinching_ = true;
    lastDistance_ = FingerDistance();
    context.gestures.Pinch(engine::GestureState::Began, 1, FingerMidpoint());
}

void SdlInput::FingerMotion(SDL_FingerID id, engine::Vec2 point, const Context& context) {
    Finger* finger = FindFinger(id);
    if (!finger) {
        return;
    }
    finger->point = point;
    if (pinching_) {
        const float distance = FingerDistance();
        if (lastDistance_ > 0 && distance > 0) {
            // The factor is relative to the previous report, not to the start: distances of 100,
            // 150 and 165 send 1.5 and then 1.1.
            context.gestures.Pinch(engine::GestureState::Executing, distance / lastDistance_,
                                   FingerMidpoint());
            lastDistance_ = distance;
        }
    } else if (fingerIsPointer_) {
        context.gestures.PointerMove(context.letterbox.ClampToScreen(point), context.now);
    }
}

void SdlInput::FingerUp(SDL_FingerID id, engine::Vec2 point, const Context& context) {
    Finger* finger = FindFinger(id);
    if (!finger) {
        return;
    }
    finger->point = point;
    if (pinching_) {
        // Both fingers are still in the list here, so the pinch ends at their true midpoint; the
        // lifted one is removed only afterwards.
        context.gestures.Pinch(engine::GestureState::Ended, 1, FingerMidpoint());
        pinching_ = false;
    } else if (fingerIsPointer_) {
        context.gestures.PointerUp(context.letterbox.ClampToScreen(point), context.now);
        fingerIsPointer_ = false;
    }
    // A finger left over from a pinch stays followed but does nothing until it lifts.
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

// The pointer leads into fingers_, so it must not be used once a finger has been added or removed.
SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

float SdlInput::FingerDistance() const {
    return fingers_.size() < 2 ? 0 : (fingers_[0].point - fingers_[1].point).Length();
}

engine::Vec2 SdlInput::FingerMidpoint() const {
    if (fingers_.empty()) {
        return {};
    }
    return fingers_.size() < 2 ? fingers_[0].point : (fingers_[0].point + fingers_[1].point) / 2;
}

}  // namespace vf
