/*
 * Lets the player pick one card from a scrolling deck list, keeping the picked index, the
 * highlight frame and the listener in step. Show builds the list, then OnPointer is fed the
 * pointer every frame and tells a picking press from a scrolling one by whether the list's offset
 * changed.
 */
#include "interact/dialogs/ChooseFromDeckController.h"

#include "interact/dialogs/DialogLook.h"
#include "interact/dialogs/DisplayUtils.h"

namespace vf {

ChooseFromDeckController::ChooseFromDeckController(engine::Entity& parent, engine::Vec2 at,
                                                   engine::Vec2 windowSize,
                                                   std::function<void(int)> onPicked)
    : list_(parent, "DeckChooser", at, windowSize),
      frame_(list_.Panel().AddChild("SelectionFrame")),
      onPicked_(std::move(onPicked)) {
    DisplayUtils::StyleSelectionFrame(frame_, 0);
    frame_.visible = false;
}

// Half the panel's height less 72, so the first row's centre lies 72 below the top edge. Three
// cards give (372 + 20) / 2 - 72 = 124, which puts the rows at 124, 0 and -124.
int ChooseFromDeckController::FirstRowY(int cardCount) {
    return (cardCount * static_cast<int>(CardListView::RowSpacing) + ListPadding) / 2 - 72;
}

void ChooseFromDeckController::Show(const PlayerCards& deck) {
    selectedCardIndex = -1;
    frame_.visible = false;
    const int n = static_cast<int>(deck.originalCards.size());
    // Half the difference from the window's height lines up the two top edges: a 392 panel in a
    // 300 window sits 46 lower, its top at 46 - 196 = -150.
    const float height = static_cast<float>(n) * CardListView::RowSpacing + ListPadding;
    // The panel's rows count upwards from its centre; the screen counts downwards.
    const CardListView::Geometry geometry{
        {0, (height - list_.Window().size.y) / 2}, {0, -static_cast<float>(FirstRowY(n))}, height};
    list_.Build(deck.originalCards, true, geometry);
    // Drawn above the thumbnails.
    DisplayUtils::StyleSelectionFrame(frame_, list_.Panel().drawOrder + 5);
}

// Drops the pick without calling onPicked_, as Show does too.
void ChooseFromDeckController::Hide() {
    list_.Clear();
    selectedCardIndex = -1;
    frame_.visible = false;
}

void ChooseFromDeckController::OnPointer(bool down, engine::Vec2 point) {
    if (down && !pressing_) {
        pickBeforePress_ = selectedCardIndex;
        scrolledThisPress_ = false;
    }
    pressing_ = down;
    const float before = list_.Scrolled();
    list_.Drag(down, point);
    if (!down) {
        return;
    }
    // Frames before the first movement may already have picked the card under the pointer, so the
    // first scroll puts the earlier pick back, once per press.
    if (list_.Scrolled() != before && !scrolledThisPress_) {
        scrolledThisPress_ = true;
        Restore(pickBeforePress_);
    }
    if (scrolledThisPress_) {
        return;
    }
    if (const int index = list_.ThumbnailAt(point); index >= 0) {
        Pick(index);
    }
}

// With no earlier pick the listener receives -1, so it must accept that as "nothing picked".
void ChooseFromDeckController::Restore(int index) {
    if (index == selectedCardIndex) {
        return;
    }
    if (index >= 0) {
        Pick(index, true);
        return;
    }
    selectedCardIndex = -1;
    frame_.visible = false;
    if (onPicked_) {
        onPicked_(-1);
    }
}

// The index must be that of an existing thumbnail. The listener is called even when the pick is
// unchanged, so it must bear repeats.
void ChooseFromDeckController::Pick(int index, bool quiet) {
    const bool changed = index != selectedCardIndex;
    engine::Entity& thumb = *list_.Thumbnails()[index];
    frame_.position = thumb.position;
    frame_.visible = true;
    selectedCardIndex = index;
    if (onPicked_) {
        onPicked_(index);
    }
    // A press resting on a card picks it every frame; the click sounds once per new pick.
    if (changed && !quiet && playSound) {
        playSound("Button");
    }
}

}  // namespace vf
