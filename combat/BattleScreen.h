#pragma once
#include <array>

#include "engine/scene/Entity.h"
#include "engine/scene/Geometry.h"

namespace vf {

// The battle screen's widgets, laid out in battle-screen units (the view shows 5 or 6 units above
// and below its centre). Built once under a root entity; the battle controller fills them.
class BattleScreen {
  public:
    // Centres of the six creature slots: the top row 0-2, the bottom row 3-5.
    static constexpr std::array<engine::Vec2, 6> CreatureSlots{
        {{-1.7f, 2.25f}, {0, 2.25f}, {1.7f, 2.25f}, {-1.7f, 0.4f}, {0, 0.4f}, {1.7f, 0.4f}}};
    // Centres of the four hand slots, left to right.
    static constexpr std::array<engine::Vec2, 4> HandSlots{
        {{-1.7f, -2.7f}, {-0.566667f, -2.7f}, {0.566667f, -2.7f}, {1.7f, -2.7f}}};
    // Where a bumping creature runs to: just below the hand.
    static constexpr engine::Vec2 BumpTarget{0, -4.3f};
    // Sizes of a hand card and of a creature card.
    static constexpr engine::Vec2 CardSize{1.05f, 1.5f};
    static constexpr engine::Vec2 CreatureSize{1.4f, 1.4f};
    // How far above the finger a dragged card is drawn, so that the card hides neither the
    // fingertip nor most of a creature whose middle the finger is on.
    static constexpr engine::Vec2 HeldCardLift{0, 1.6f};
    // The end-turn clock's radius; a tap inside it ends the turn.
    static constexpr float ClockRadius = 0.45f;
    // Where the hero's figure stands as it falls at the player's death.
    static constexpr engine::Vec2 FallingHeroPlace{0, 0.9f};
    // Where the health and block numbers rest (they shake away from here when hit).
    static constexpr engine::Vec2 HealthTextPlace{-2.05f, -1.3f};
    static constexpr engine::Vec2 ArmorTextPlace{-0.45f, -1.3f};

    // Builds every widget under the root.
    explicit BattleScreen(engine::Entity& root);

    // The view's half-height for a screen: 6 on tall, narrow phones, else 5.
    static float HalfHeightFor(float aspect) { return aspect < 0.48f ? 6.0f : 5.0f; }

    // The widgets, named after what they show; the root holds them all.
    engine::Entity& root;
    engine::Entity& creatures;
    engine::Entity& hand;
    engine::Entity& topPanel;
    engine::Entity& topPanelIcon;
    engine::Entity& topPanelText;
    engine::Entity& currentHealthText;
    engine::Entity& maxHealthText;
    engine::Entity& armorText;
    engine::Entity& energyText;
    engine::Entity& clock;
    engine::Entity& damageOverlay;
    engine::Entity& infoPanel;
    engine::Entity& infoPanelPicture;
    engine::Entity& creatureInfoName;
    engine::Entity& creatureInfoLevel;
    engine::Entity& creatureInfo;
    engine::Entity& infoPanelCloseButton;
    engine::Entity& playerCardCanvas;
    engine::Entity& playerCardCanvasName;
    engine::Entity& playerCardCanvasDescription;
    engine::Entity& treasureCanvas;
    engine::Entity& treasureGoldText;
    engine::Entity& treasureXpText;
    engine::Entity& effects;
    // The frame around the creature a dragged card will hit.
    engine::Entity& targetMarker;
    // The player's death: a darkening over the field and the hero's figure falling in front.
    engine::Entity& deathShade;
    engine::Entity& fallingHero;

    // Where an untargeted card must be dropped: the field above the hand.
    engine::Rect cardPlayableArea{{0, 1.45f}, {5.6f, 6.7f}};

    // The floor whose card background the hand shows; set as each battle starts.
    int floorIndex = 0;

    // Whether a point (battle units) lies on the end-turn clock's face.
    bool OnClock(engine::Vec2 point) const;
    // Whether a point (battle units) lies on the hand's row of cards.
    static bool OnHand(engine::Vec2 point);
    // Frames the creature's figure (battle units, at its present scale), or hides the frame.
    void MarkTarget(const engine::Entity* figure);
};

}  // namespace vf
