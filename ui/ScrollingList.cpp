#include "ui/ScrollingList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vf {

ScrollingList::ScrollingList(engine::Gestures& input, std::function<bool()> takesInput,
                             engine::Entity& content, float top, float bottom, float barX,
                             float pitch)
    : input_(input),
      // A press reported from its first instant, and each move of it, however many come
      // between two frames.
      pressId_(input.OnLongPress(0, [this](const engine::Gesture& press) { Follow(press); })),
      takesInput_(std::move(takesInput)),
      content_(content),
      bar_(content.Parent()->AddChild(content.Name() + "Bar")),
      top_(top),
      bottom_(bottom),
      pitch_(pitch) {
    bar_.position.x = barX;
    bar_.fill = {240, 226, 190, 150};
    bar_.hitTestable = false;
    bar_.drawOrder = 3;
    Place();
}

ScrollingList::~ScrollingList() {
    input_.Remove(pressId_);
}

void ScrollingList::Reset(float contentHeight) {
    height_ = contentHeight;
    scrolled_ = 0;
    dragging_ = false;
    Place();
}

float ScrollingList::Extent() const {
    return std::max(0.0f, height_ - (bottom_ - top_));
}

void ScrollingList::Scroll(float amount) {
    scrolled_ = std::clamp(scrolled_ + amount, 0.0f, Extent());
    Place();
}

void ScrollingList::Follow(const engine::Gesture& press) {
    switch (press.state) {
        case engine::GestureState::Began:
            dragging_ = takesInput_() && press.point.y >= top_ && press.point.y <= bottom_;
            return;
        case engine::GestureState::Executing:
            if (dragging_ && takesInput_()) {
                // Dragging upwards brings the lower entries into view.
                Scroll(-press.delta.y);
            }
            return;
        default:
            if (std::exchange(dragging_, false)) {
                // The foot of the list is a resting place too, or a last entry that does not
                // end on a whole pitch could never be seen whole.
                const float entry = std::round(scrolled_ / pitch_) * pitch_;
                const float rest =
                    std::abs(Extent() - scrolled_) < std::abs(entry - scrolled_) ? Extent() : entry;
                Scroll(rest - scrolled_);
            }
            return;
    }
}

void ScrollingList::Place() {
    content_.position.y = top_ - scrolled_;
    for (const auto& entry : content_.Children()) {
        const float centre = content_.position.y + entry->position.y;
        entry->visible =
            centre - entry->size.y / 2 >= top_ && centre + entry->size.y / 2 <= bottom_;
    }
    const float band = bottom_ - top_;
    bar_.visible = Extent() > 0;
    if (bar_.visible) {
        const float length = band * band / height_;
        bar_.size = {6, length};
        bar_.position.y = top_ + length / 2 + (band - length) * scrolled_ / Extent();
    }
}

}  // namespace vf
