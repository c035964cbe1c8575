#include "combat/BattleLayout.h"

#include <algorithm>

namespace vf {

namespace {

// The classic hand card, which the card's parts are drawn for; a layout's card scales it.
constexpr engine::Vec2 ClassicCard{1.05f, 1.5f};
// A hand card no narrower than this holds its name at a readable size.
constexpr float ReadableCardWidth = 1.2f;
constexpr float CardGap = 0.08f;
// What a view leaves free at the screen's edges.
constexpr float EdgeMargin = 0.1f;

engine::Rect Band(float top, float bottom, float width) {
    return {{0, (top + bottom) / 2}, {width, top - bottom}};
}

}  // namespace

BattleLayout BattleLayout::For(float halfHeight, float halfWidth) {
    BattleLayout layout;
    // Each unit of height beyond the 16:9 view's five is shared out between the rows.
    const float extra = std::clamp(halfHeight - 5, 0.0f, 1.5f);
    const float width = 2 * halfWidth;

    const float barHeight = 1.2f + 0.3f * extra;
    layout.topPanel = {{0, halfHeight - EdgeMargin - barHeight / 2},
                       {std::min(5.5f, width - 2 * EdgeMargin), barHeight}};

    const float creatureX = std::min(1.7f, halfWidth - 0.8f);
    const float topRow = 2.25f + 0.8f * extra;
    const float bottomRow = 0.4f + 0.5f * extra;
    for (int i = 0; i < 3; ++i) {
        const float x = creatureX * static_cast<float>(i - 1);
        layout.creatureSlots[static_cast<std::size_t>(i)] = {x, topRow};
        layout.creatureSlots[static_cast<std::size_t>(i + 3)] = {x, bottomRow};
    }

    // Four cards side by side, as wide as the view lets them be.
    const float cardWidth = std::min(ReadableCardWidth * (1 + 0.1f * extra),
                                     (width - 2 * EdgeMargin - 3 * CardGap - 0.01f) / 4);
    layout.cardSize = ClassicCard * (cardWidth / ClassicCard.x);
    const float handY = -3.0f - 0.95f * extra;
    const float step = cardWidth + CardGap;
    for (int i = 0; i < 4; ++i) {
        layout.handSlots[static_cast<std::size_t>(i)] = {step * (static_cast<float>(i) - 1.5f),
                                                         handY};
    }
    layout.bumpTarget = {0, handY - 1.5f};

    // The player's row between the creatures and the hand, drawn closer on a narrow view.
    const float rowY = -1.3f - 0.3f * extra;
    const float squeeze = std::min(1.0f, (halfWidth - 0.15f) / 2.65f);
    layout.healthTextPlace = {-2.05f * squeeze, rowY};
    layout.maxHealthTextPlace = {-1.45f * squeeze, rowY};
    layout.armorTextPlace = {-0.45f * squeeze, rowY};
    layout.energyTextPlace = {0.75f * squeeze, rowY};
    layout.clockPlace = {1.95f * squeeze, rowY};
    layout.clockRadius = 0.45f;
    layout.fallingHeroPlace = {0, 0.9f + 0.3f * extra};

    const float panelWidth = std::min(5.3f, width - 2 * EdgeMargin);
    // The creature panel covers the field from just under the message bar, which keeps the
    // creature's saying in view, down over the hand to the screen's edge: a creature with many
    // effects has many lines to show. Any press closes the panel, so the hand is not lost.
    const float barBottom = layout.topPanel.centre.y - barHeight / 2;
    layout.infoPanel = Band(barBottom + 0.2f, -halfHeight + EdgeMargin, panelWidth);
    layout.cardDetail = {{0, 2.4f + 0.8f * extra}, {panelWidth, 2.2f}};
    layout.treasure = {{0, 1.3f + 0.4f * extra}, {std::min(4.6f, width - 3 * EdgeMargin), 3.0f}};
    layout.cardPlayableArea = Band(halfHeight - 0.2f, handY + layout.cardSize.y / 2 + 0.05f, width);
    return layout;
}

}  // namespace vf
