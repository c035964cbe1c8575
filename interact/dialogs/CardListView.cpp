/*
 * Scrolls a column of thumbnails by moving the panel that holds them behind a fixed window. Build,
 * Scroll and Drag all end in Place when the list moves, which sets the panel's position and
 * decides afresh which thumbnails are visible. Hits are looked up only among shown thumbnails, so
 * a row outside the window cannot be picked.
 */
#include "interact/dialogs/CardListView.h"

#include <algorithm>

#include "interact/dialogs/DisplayUtils.h"

namespace vf {

namespace {

engine::Entity& MakeWindow(engine::Entity& parent, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) {
    auto& window = parent.AddChild(name);
    window.position = at;
    window.size = size;
    window.fill = {12, 10, 16, 200};
    window.drawOrder = parent.drawOrder + 1;
    return window;
}

// Compares centre distance plus half the inner size with half the outer size on each axis. In a
// window 300 high, a thumbnail 100 high fits with its centre 100 away (150), but not 101 away (151
// against 150.5).
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    // A little slack so that rounding never hides a row that fits.
    constexpr float slack = 0.5f;
    return std::abs(inner.centre.x - outer.centre.x) + inner.size.x / 2 <=
               outer.size.x / 2 + slack &&
           std::abs(inner.centre.y - outer.centre.y) + inner.size.y / 2 <= outer.size.y / 2 + slack;
}

}  // namespace

CardListView::CardListView(engine::Entity& parent, const std::string& name, engine::Vec2 at,
                           engine::Vec2 windowSize)
    : window_(MakeWindow(parent, name, at, windowSize)), panel_(window_.AddChild(name + "Panel")) {
    panel_.size = {0, 0};
    panel_.hitTestable = false;
    panel_.drawOrder = window_.drawOrder;
}

void CardListView::Build(const PlayerCards::CardList& cards, bool hitBoxes,
                         const Geometry& geometry) {
    // Destroys the previous thumbnails and ends any drag before the new rows are made.
    Clear();
    geometry_ = geometry;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const engine::Vec2 at =
            geometry.firstRow + engine::Vec2{0, RowSpacing * static_cast<float>(i)};
        thumbnails_.push_back(&DisplayUtils::BuildCardThumbnail(panel_, *cards[i], at, !hitBoxes));
    }
    scrolled_ = 0;
    Place();
}

void CardListView::Clear() {
    for (engine::Entity* thumb : thumbnails_) {
        thumb->Destroy();
    }
    thumbnails_.clear();
    // A height of 0 also makes Extent 0, so an empty list cannot scroll.
    geometry_ = {};
    scrolled_ = 0;
    dragging_ = false;
}

float CardListView::Extent() const {
    // A list 1260 high in a window 400 high scrolls by up to 860; one that fits gives 0.
    return std::max(0.0f, geometry_.height - window_.size.y);
}

void CardListView::Scroll(float amount) {
    scrolled_ = std::clamp(scrolled_ + amount, 0.0f, Extent());
    Place();
}

void CardListView::Place() {
    // The panel must move first, because the thumbnails are its children and their bounds are read
    // just below.
    panel_.position = geometry_.panelAt - engine::Vec2{0, scrolled_};
    const engine::Rect shownArea = window_.Bounds();
    for (engine::Entity* thumb : thumbnails_) {
        thumb->visible = Inside(shownArea, thumb->Bounds());
    }
}

void CardListView::Drag(bool down, engine::Vec2 point) {
    // A drag can begin only inside the window, but once begun it goes on when the pointer leaves
    // it, until release.
    if (!down || (!dragging_ && !InWindow(point))) {
        dragging_ = false;
        return;
    }
    if (dragging_) {
        // Dragging upwards brings the lower rows into view.
        Scroll(lastDragY_ - point.y);
    }
    // The first frame of a drag only notes the height; the next scrolls by the difference, so 300
    // then 280 scrolls 20 down the list.
    dragging_ = true;
    lastDragY_ = point.y;
}

int CardListView::ThumbnailAt(engine::Vec2 point) const {
    if (!InWindow(point)) {
        return -1;
    }
    for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
        if (thumbnails_[i]->Shown() && thumbnails_[i]->Contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace vf
