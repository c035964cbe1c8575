#include "ui/ScrollingList.h"

#include <algorithm>

namespace vf {

ScrollingList::ScrollingList(engine::Entity& content, float top, float bottom, float barX)
    : content_(content),
      bar_(content.Parent()->AddChild(content.Name() + "Bar")),
      top_(top),
      bottom_(bottom) {
    bar_.position.x = barX;
    bar_.fill = {240, 226, 190, 150};
    bar_.hitTestable = false;
    bar_.drawOrder = 3;
    Place();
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

void ScrollingList::Drag(bool down, engine::Vec2 point) {
    if (!down || (!dragging_ && (point.y < top_ || point.y > bottom_))) {
        dragging_ = false;
        return;
    }
    if (dragging_) {
        // Dragging upwards brings the lower entries into view.
        Scroll(lastDragY_ - point.y);
    }
    dragging_ = true;
    lastDragY_ = point.y;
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
