#include "interact/dialogs/DeckDisplayController.h"

#include "interact/dialogs/DisplayUtils.h"

namespace vf {

DeckDisplayController::DeckDisplayController(engine::Entity& parent, engine::Vec2 at,
                                             engine::Vec2 windowSize)
    : list_(parent, "DeckList", at, windowSize) {}

float DeckDisplayController::ListHeight(std::size_t cardCount) {
    if (cardCount == 0) {
        return 0;
    }
    // The last row ends half a thumbnail below its centre; below it the list keeps the margin
    // the first row has above it. At n x 124 the last card ended just outside the window when
    // scrolled to the bottom, so it could never be seen.
    const float margin = FirstRow.y - DisplayUtils::ThumbnailSize.y / 2;
    const float lastRowBottom = FirstRow.y +
                                CardListView::RowSpacing * static_cast<float>(cardCount - 1) +
                                DisplayUtils::ThumbnailSize.y / 2;
    return lastRowBottom + margin;
}

void DeckDisplayController::Show(const PlayerCards& deck) {
    const engine::Vec2 windowSize = list_.Window().size;
    // The panel's origin is its top left corner, at the window's top left corner.
    const CardListView::Geometry geometry{
        {-windowSize.x / 2, -windowSize.y / 2}, FirstRow, ListHeight(deck.originalCards.size())};
    list_.Build(deck.originalCards, false, geometry);
}

void DeckDisplayController::Hide() {
    list_.Clear();
}

}  // namespace vf
