#pragma once
#include <array>

#include "engine/scene/Geometry.h"

namespace vf {

// Where the battle screen's parts stand for one view, in battle units. The 16:9 view (5 units
// above and below the centre) keeps the classic places; a taller view spreads the rows over its
// extra height and draws the hand larger, and a narrower one keeps every part inside its width.
struct BattleLayout {
    // The layout for a view showing halfHeight units above and below its centre and halfWidth
    // to either side.
    static BattleLayout For(float halfHeight, float halfWidth);

    // Centres of the six creature slots: the top row 0-2, the bottom row 3-5.
    std::array<engine::Vec2, 6> creatureSlots{};
    // Centres of the four hand slots, left to right, and the size of a hand card.
    std::array<engine::Vec2, 4> handSlots{};
    engine::Vec2 cardSize;
    // Where a bumping creature runs to: just below the hand.
    engine::Vec2 bumpTarget;
    // The player's row: the health, maximum health, block and energy numbers and the clock.
    engine::Vec2 healthTextPlace;
    engine::Vec2 maxHealthTextPlace;
    engine::Vec2 armorTextPlace;
    engine::Vec2 energyTextPlace;
    engine::Vec2 clockPlace;
    float clockRadius = 0;
    // Where the hero's figure stands as it falls at the player's death.
    engine::Vec2 fallingHeroPlace;
    // The message bar, the creature info panel, the card detail and the victory panel.
    engine::Rect topPanel;
    engine::Rect infoPanel;
    engine::Rect cardDetail;
    engine::Rect treasure;
    // Where an untargeted card must be dropped: the field above the hand.
    engine::Rect cardPlayableArea;
};

}  // namespace vf
