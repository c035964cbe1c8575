#pragma once
#include <cstddef>

#include "content/PlayerCards.h"
#include "interact/dialogs/CardListView.h"

namespace vf {

// The deck as a read-only scrolling list of thumbnails, rebuilt from the deck each time it opens.
class DeckDisplayController {
  public:
    // The first row's place on the list's panel, from its top left corner.
    static constexpr engine::Vec2 FirstRow{205, 69};

    // The height of a list of this many cards: every row, with the first row's margin above and
    // below.
    static float ListHeight(std::size_t cardCount);

    DeckDisplayController(engine::Entity& parent, engine::Vec2 at, engine::Vec2 windowSize);

    void Show(const PlayerCards& deck);
    void Hide();
    // The press of this frame: a drag scrolls the list.
    void OnPointer(bool down, engine::Vec2 point) { list_.Drag(down, point); }

    const CardListView& List() const { return list_; }
    CardListView& List() { return list_; }

  private:
    CardListView list_;
};

}  // namespace vf
