#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/PlayerCards.h"
#include "engine/scene/Entity.h"

namespace vf {

// A window onto a long list of card thumbnails, scrolled by dragging inside it as on a phone.
// Rows are 124 apart; a thumbnail is shown only while it lies wholly inside the window.
class CardListView {
  public:
    // Distance between two rows.
    static constexpr float RowSpacing = 124;

    // The window, centred at a place of the parent.
    CardListView(engine::Entity& parent, const std::string& name, engine::Vec2 at,
                 engine::Vec2 windowSize);

    // Where the list's rows go, in units of the list's panel.
    struct Geometry {
        // The panel's place in the window when scrolled to the top.
        engine::Vec2 panelAt;
        // The first row's place on the panel; each next row lies RowSpacing lower.
        engine::Vec2 firstRow;
        // The panel's height.
        float height = 0;
    };

    // One thumbnail per card, in order, scrolled to the top.
    void Build(const PlayerCards::CardList& cards, bool hitBoxes, const Geometry& geometry);
    // Destroys the thumbnails; the panel's size is back to zero.
    void Clear();
    // The press of this frame: a drag inside the window scrolls the list.
    void Drag(bool down, engine::Vec2 point);
    // Moves the list up by this many units (down for a negative amount), within its extent.
    void Scroll(float amount);

    // The index of the first shown thumbnail under a point inside the window, or -1.
    int ThumbnailAt(engine::Vec2 point) const;
    // Whether a point lies inside the visible window.
    bool InWindow(engine::Vec2 point) const { return window_.Contains(point); }

    engine::Entity& Window() const { return window_; }
    engine::Entity& Panel() const { return panel_; }
    const std::vector<engine::Entity*>& Thumbnails() const { return thumbnails_; }
    // How far the list can scroll: its height less the window's, never below 0.
    float Extent() const;
    float Scrolled() const { return scrolled_; }

  private:
    void Place();

    engine::Entity& window_;
    engine::Entity& panel_;
    std::vector<engine::Entity*> thumbnails_;
    Geometry geometry_;
    float scrolled_ = 0;
    bool dragging_ = false;
    float lastDragY_ = 0;
};

}  // namespace vf
