#pragma once
#include "combat/BattleLayout.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Geometry.h"

namespace vf {

// The battle screen's widgets, laid out in battle-screen units (the view shows 5 or 6 units above
// and below its centre). Built once under a root entity; the battle controller fills them.
class BattleScreen {
  public:
    // The size of a creature card.
    static constexpr engine::Vec2 CreatureSize{1.4f, 1.4f};
    // How far above the finger a dragged card is drawn, so that the card hides neither the
    // fingertip nor most of a creature whose middle the finger is on.
    static constexpr engine::Vec2 HeldCardLift{0, 1.6f};

    // Builds every widget under the root, laid out for the 16:9 view.
    explicit BattleScreen(engine::Entity& root);

    // Moves and sizes every widget for a view showing halfHeight units above and below its
    // centre and halfWidth to either side; set before the battle's creatures and cards appear.
    void Arrange(float halfHeight, float halfWidth);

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

    // Where everything stands for the present view.
    BattleLayout layout;

    // The floor whose card background the hand shows; set as each battle starts.
    int floorIndex = 0;

    // Whether a point (battle units) lies on the end-turn clock's face.
    bool OnClock(engine::Vec2 point) const;
    // Whether a point (battle units) lies on the hand's row of cards.
    bool OnHand(engine::Vec2 point) const;
    // Frames the creature's figure (battle units, at its present scale), or hides the frame.
    void MarkTarget(const engine::Entity* figure);
};

}  // namespace vf
