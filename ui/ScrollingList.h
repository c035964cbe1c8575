#pragma once
#include <functional>

#include "engine/input/Gestures.h"
#include "engine/scene/Entity.h"

namespace vf {

// A column of entries on the screen between two heights, moved by dragging inside that band as
// on a phone. Only entries wholly inside the band are shown, so none draws over what lies above
// or below it or takes a tap meant for that; and since a drag is never a tap, dragging never
// opens an entry. A thin bar beside the band shows, while there is more than fits, how much of
// the list is in view and where.
class ScrollingList {
  public:
    // content: the entries' parent, its entries placed from its top down; top and bottom: the
    // band of the screen the list shows in; barX: where the bar runs down the screen; pitch: the
    // distance between two entries. The list follows every move of a press that begins inside
    // the band while it takes input, and when the finger lifts it settles on the nearest entry,
    // so the topmost one is always whole, or on the list's foot, whichever is nearer.
    ScrollingList(engine::Gestures& input, std::function<bool()> takesInput,
                  engine::Entity& content, float top, float bottom, float barX, float pitch);
    ~ScrollingList();
    ScrollingList(const ScrollingList&) = delete;
    ScrollingList& operator=(const ScrollingList&) = delete;

    // The entries changed: how tall they are together; back to the top.
    void Reset(float contentHeight);
    // Moves the list up by this many units (down for a negative amount), within its extent.
    void Scroll(float amount);

    // How far the list can scroll: its height less the band's, never below 0.
    float Extent() const;
    float Scrolled() const { return scrolled_; }
    float Top() const { return top_; }
    float Bottom() const { return bottom_; }

  private:
    void Follow(const engine::Gesture& press);
    void Place();

    engine::Gestures& input_;
    engine::Gestures::Id pressId_;
    std::function<bool()> takesInput_;
    engine::Entity& content_;
    engine::Entity& bar_;
    float top_;
    float bottom_;
    float pitch_;
    float height_ = 0;
    float scrolled_ = 0;
    bool dragging_ = false;
};

}  // namespace vf
