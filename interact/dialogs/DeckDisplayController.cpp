#include "interact/dialogs/DeckDisplayController.h"

namespace vf {

DeckDisplayController::DeckDisplayController(engine::Entity& parent, engine::Vec2 at,
                                             engine::Vec2 windowSize)
    : list_(parent, "DeckList", at, windowSize) {}

void DeckDisplayController::Show(const PlayerCards& deck) {
    const auto n = static_cast<float>(deck.originalCards.size());
    const engine::Vec2 windowSize = list_.Window().size;
    // The panel's origin is its top left corner, at the window's top left corner.
    const CardListView::Geometry geometry{
        {-windowSize.x / 2, -windowSize.y / 2}, FirstRow, n * CardListView::RowSpacing};
    list_.Build(deck.originalCards, false, geometry);
}

void DeckDisplayController::Hide() {
    list_.Clear();
}

}  // namespace vf
