#pragma once
#include <string_view>

#include "engine/scene/Entity.h"

namespace vf {

class PlayerCard;

// Small displays shared by the floor dialogs and the deck views.
class DisplayUtils {
  public:
    // Size of a card thumbnail.
    static constexpr engine::Vec2 ThumbnailSize{400, 120};

    // A thumbnail of the card under the parent, named after the card: background, title (name,
    // two blanks, cost), the card's text, a marker in the title and the card's icon. It takes
    // taps through its whole box unless destroyCollider is set.
    static engine::Entity& BuildCardThumbnail(engine::Entity& parent, const PlayerCard& playerCard,
                                              engine::Vec2 position, bool destroyCollider);
    // Makes an entity the frame round a chosen thumbnail: a gold border only, so the chosen
    // card stays as crisp as the others, drawn at this order.
    static void StyleSelectionFrame(engine::Entity& frame, int drawOrder);
    // Where the title's marker sits: just after the title, never past the thumbnail's edge.
    static float TitleMarkerX(float titlePreferredWidth);
    // How wide the game's sans-serif face writes a line of text at a size, from its advances.
    static float EstimatedTextWidth(std::string_view text, float size);
};

}  // namespace vf
