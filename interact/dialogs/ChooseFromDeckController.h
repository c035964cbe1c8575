#pragma once
#include <functional>
#include <memory>

#include "content/PlayerCards.h"
#include "interact/dialogs/CardListView.h"

namespace vf {

// The deck as a scrolling list in which the player picks one card by pressing on it; a press
// that slides across the list picks each card it passes, the last one staying picked. A press
// that scrolls the list picks nothing: the pick it found stays.
class ChooseFromDeckController {
  public:
    // Gap added to the list's height under the last row.
    static constexpr int ListPadding = 20;

    // The list's window at a place of the parent; a pick is told to onPicked with its index.
    ChooseFromDeckController(engine::Entity& parent, engine::Vec2 at, engine::Vec2 windowSize,
                             std::function<void(int)> onPicked);

    // Builds the list of the deck, scrolled to the top, with nothing picked.
    void Show(const PlayerCards& deck);
    // Destroys the list.
    void Hide();
    // The press of this frame: it scrolls the list and picks the card under it.
    void OnPointer(bool down, engine::Vec2 point);

    // The first row's height above the list's centre for a deck of n cards; rows run downwards.
    static int FirstRowY(int cardCount);

    // The picked index into the deck, or -1.
    int selectedCardIndex = -1;
    // Plays the pick sound.
    std::function<void(const std::string&)> playSound;

    const CardListView& List() const { return list_; }
    CardListView& List() { return list_; }
    engine::Entity& Frame() const { return frame_; }

  private:
    void Pick(int index, bool quiet = false);
    // Back to the pick a press found, as if it had never picked.
    void Restore(int index);

    CardListView list_;
    engine::Entity& frame_;
    std::function<void(int)> onPicked_;
    // The press in progress: whether one is down, the pick it found, whether it has scrolled.
    bool pressing_ = false;
    int pickBeforePress_ = -1;
    bool scrolledThisPress_ = false;
};

}  // namespace vf
