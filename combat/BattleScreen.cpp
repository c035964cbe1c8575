/*
 * Builds the battle screen's entities under one root, places them for the current view and answers
 * where a press landed. The constructor creates most parts with no place or size and then calls
 * Arrange, which takes both from BattleLayout; a change of view needs Arrange again. The layout
 * kept there is also what OnHand and OnClock measure against, so drawing and pressing agree.
 * Higher draw orders lie in front: the field's parts at the bottom, then effects, panels, the
 * victory panel, the death scene and the damage overlay.
 */
#include "combat/BattleScreen.h"

#include "engine/scene/Camera.h"

namespace vf {

namespace {

constexpr engine::Color Parchment{240, 226, 190, 255};
constexpr engine::Color PanelFill{28, 22, 30, 235};

engine::Entity& Box(engine::Entity& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                    int order) {
    auto& e = parent.AddChild(name);
    e.position = at;
    e.size = size;
    e.drawOrder = order;
    return e;
}

// Text takes no presses, so they reach whatever lies beneath it. The entity has no size of its
// own; a wrap of 0 is a starting value that Arrange replaces for the longer texts.
engine::Entity& Text(engine::Entity& parent, const char* name, engine::Vec2 at, float height,
                     int order, float wrap = 0,
                     engine::TextAlign align = engine::TextAlign::Centre) {
    auto& e = Box(parent, name, at, {0, 0}, order);
    e.hitTestable = false;
    e.textStyle.size = height;
    e.textStyle.color = Parchment;
    e.textStyle.wrapWidth = wrap;
    e.textStyle.align = align;
    return e;
}

// Starts hidden but, unlike Text, does not turn hit testing off.
engine::Entity& Panel(engine::Entity& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                      int order) {
    auto& e = Box(parent, name, at, size, order);
    e.picture = "UI/Panel";
    e.fill = PanelFill;
    e.visible = false;
    return e;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order of this list. A
// parent such as topPanel or infoPanel must therefore be declared before the parts built under it.
BattleScreen::BattleScreen(engine::Entity& battleRoot)
    : root(battleRoot),
      creatures(Box(root, "Creatures", {0, 0}, {0, 0}, 0)),
      hand(Box(root, "Hand", {0, 0}, {0, 0}, 0)),
      topPanel(Box(root, "TopPanel", {0, 0}, {0, 0}, 10)),
      topPanelIcon(Box(topPanel, "TopPanelIcon", {0, 0}, {0, 0}, 13)),
      topPanelText(Text(topPanel, "TopPanelText", {0, 0}, 0.24f, 12)),
      currentHealthText(Text(root, "CurrentHealthText", {0, 0}, 0.34f, 12)),
      maxHealthText(Text(root, "MaxHealthText", {0, 0}, 0.26f, 12)),
      armorText(Text(root, "ArmorText", {0, 0}, 0.34f, 12)),
      energyText(Text(root, "EnergyText", {0, 0}, 0.34f, 12)),
      clock(Box(root, "Clock", {0, 0}, {0, 0}, 12)),
      damageOverlay(Box(root, "DamageOverlay", {0, 0}, {40, 40}, 90)),
      infoPanel(Panel(root, "InfoPanel", {0, 0}, {0, 0}, 40)),
      infoPanelPicture(Box(infoPanel, "InfoPanelPicture", {0, 0}, {0, 0}, 41)),
      creatureInfoName(
          Text(infoPanel, "CreatureInfoName", {0, 0}, 0.34f, 41, 0, engine::TextAlign::Left)),
      creatureInfoLevel(
          Text(infoPanel, "CreatureInfoLevel", {0, 0}, 0.26f, 41, 0, engine::TextAlign::Left)),
      creatureInfo(Text(infoPanel, "CreatureInfo", {0, 0}, 0.23f, 41, 0, engine::TextAlign::Left)),
      infoPanelCloseButton(Box(infoPanel, "InfoPanelCloseButton", {0, 0}, {0.7f, 0.7f}, 42)),
      playerCardCanvas(Panel(root, "PlayerCardCanvas", {0, 0}, {0, 0}, 40)),
      playerCardCanvasName(Text(playerCardCanvas, "PlayerCardCanvasName", {0, 0}, 0.32f, 41)),
      playerCardCanvasDescription(
          Text(playerCardCanvas, "PlayerCardCanvasDescription", {0, -0.25f}, 0.24f, 41)),
      treasureCanvas(Panel(root, "TreasureCanvas", {0, 0}, {0, 0}, 50)),
      treasureGoldText(Text(treasureCanvas, "TreasureGoldText", {0, 0.2f}, 0.4f, 51)),
      treasureXpText(Text(treasureCanvas, "TreasureXpText", {0, -0.5f}, 0.4f, 51)),
      effects(Box(root, "Effects", {0, 0}, {0, 0}, 30)),
      targetMarker(Box(root, "TargetMarker", {0, 0}, CreatureSize, 12)),
      deathShade(Box(root, "DeathShade", {0, 0}, {40, 40}, 60)),
      fallingHero(Box(root, "FallingHero", {0, 0}, {2.2f, 2.2f}, 61)) {
    // The message bar comes from Box rather than Panel because it must not start hidden, so it
    // gets the panel look here.
    topPanel.picture = "UI/Panel";
    topPanel.fill = PanelFill;
    topPanel.hitTestable = false;
    topPanelIcon.hitTestable = false;
    clock.picture = "Clock";
    // The shade has draw order 60 and the hero 61, so the figure stays visible against the
    // darkened field.
    for (auto* part : {&deathShade, &fallingHero}) {
        part->hitTestable = false;
        part->visible = false;
    }
    deathShade.fill = {8, 4, 6, 255};
    damageOverlay.fill = {200, 16, 16, 255};
    damageOverlay.opacity = 0;
    damageOverlay.visible = false;
    // The overlay spans 40 by 40 units in front of everything else here, so it must let presses
    // through.
    damageOverlay.hitTestable = false;
    infoPanelCloseButton.text = "X";
    infoPanelCloseButton.textStyle.size = 0.36f;
    infoPanelCloseButton.textStyle.color = Parchment;
    infoPanelCloseButton.fill = {120, 40, 40, 255};
    // The title and the hint need no members: their words are fixed, and they move with the
    // victory panel they hang under.
    auto& title = Text(treasureCanvas, "TreasureTitle", {0, 1.0f}, 0.5f, 51);
    title.text = "Victory!";
    auto& hint = Text(treasureCanvas, "TreasureHint", {0, -1.15f}, 0.24f, 51);
    hint.text = "Tap to continue";
    for (auto* icon : {&currentHealthText, &armorText, &energyText}) {
        // Each icon is a child of its number and moves with it, so Arrange places only the number.
        // The child's name is the number's name plus "Icon"; the Find calls below use the result
        // directly and depend on that spelling.
        auto& badge = icon->AddChild(icon->Name() + "Icon");
        badge.position = {-0.42f, 0};
        badge.size = {0.36f, 0.36f};
        badge.hitTestable = false;
        badge.drawOrder = 12;
    }
    // A warm glow behind the figure and a bright frame round it, thin enough to hide nothing and
    // beneath the health bar and the effects.
    targetMarker.fill = {255, 200, 80, 70};
    targetMarker.hitTestable = false;
    targetMarker.visible = false;
    // MarkTarget looks the four bars up by these names and gives them their places and sizes.
    for (const char* edge : {"Top", "Bottom", "Left", "Right"}) {
        auto& bar = targetMarker.AddChild(edge);
        bar.fill = {255, 214, 110, 255};
        bar.hitTestable = false;
        bar.drawOrder = 14;
    }
    currentHealthText.Find("CurrentHealthTextIcon")->picture = "TextIcons/0";
    armorText.Find("ArmorTextIcon")->picture = "EffectIcon10";
    energyText.Find("EnergyTextIcon")->picture = "Energy";
    // The starting view is 5 units to each side vertically. The cast comes before the division so
    // that the ratio keeps its fraction: 9 to 16 would give a half width of 2.8125.
    Arrange(5, 5 * static_cast<float>(engine::Screen::Width) / engine::Screen::ShortestHeight);
}

// Every value is set outright from the layout, never added to the old one, so this can run again
// for each new view. Parts inside a panel are placed from that panel's centre, which is why half
// sizes appear throughout.
void BattleScreen::Arrange(float halfHeight, float halfWidth) {
    layout = BattleLayout::For(halfHeight, halfWidth);
    const auto place = [](engine::Entity& e, const engine::Rect& box) {
        e.position = box.centre;
        e.size = box.size;
    };
    place(topPanel, layout.topPanel);
    // The bar's icon stands at its left end and its words fill the rest.
    const float barHalf = layout.topPanel.size.x / 2;
    // In a bar 5.5 wide the icon stands at -2.15 and the text, 4.2 wide around 0.55, runs from
    // -1.55 to 2.65, just short of the bar's end at 2.75.
    topPanelIcon.position = {-barHalf + 0.6f, 0};
    topPanelText.position = {0.55f, 0};
    topPanelText.textStyle.wrapWidth = 2 * barHalf - 1.3f;

    currentHealthText.position = layout.healthTextPlace;
    maxHealthText.position = layout.maxHealthTextPlace;
    armorText.position = layout.armorTextPlace;
    energyText.position = layout.energyTextPlace;
    clock.position = layout.clockPlace;
    clock.size = {2 * layout.clockRadius, 2 * layout.clockRadius};
    fallingHero.position = layout.fallingHeroPlace;

    // The creature panel: the close button in the upper right corner and the name beside it,
    // shrunk to the room left of the button at any text size; below them the picture with the
    // level beside it, then the effects and the creature's text.
    place(infoPanel, layout.infoPanel);
    const engine::Vec2 half = layout.infoPanel.size * 0.5f;
    const float nameLeft = -half.x + 0.3f;
    const float levelLeft = -half.x + 2.05f;
    infoPanelCloseButton.position = {half.x - 0.4f, half.y - 0.4f};
    creatureInfoName.position = {nameLeft, half.y - 0.45f};
    // In a panel 5.3 wide the name starts at -2.35 and may be 4.15 wide, so it ends at 1.8. The
    // close button's left edge is at 1.9.
    creatureInfoName.textStyle.fitWidth = half.x - 0.85f - nameLeft;
    infoPanelPicture.position = {-half.x + 1.05f, half.y - 1.6f};
    creatureInfoLevel.position = {levelLeft, half.y - 1.6f};
    creatureInfoLevel.textStyle.fitWidth = half.x - 0.2f - levelLeft;
    // The text fills what is left inside the panel's border from the top, drawn smaller when a
    // creature's many effects would run past the border.
    const float textTop = half.y - 2.35f;
    const float textBottom = -half.y + 0.3f;
    // The position is the middle of the free area, not its top. For a panel 8.8 high the area runs
    // from 2.05 down to -4.1, so the centre is -1.025 and the height to fit is 6.15.
    creatureInfo.position = {0, (textTop + textBottom) / 2};
    creatureInfo.textStyle.wrapWidth = 2 * half.x - 0.5f;
    creatureInfo.textStyle.fitHeight = textTop - textBottom;
    creatureInfo.textStyle.fromTop = true;

    place(playerCardCanvas, layout.cardDetail);
    const float detailHalf = layout.cardDetail.size.x / 2;
    playerCardCanvasName.position = {0, layout.cardDetail.size.y / 2 - 0.35f};
    playerCardCanvasName.textStyle.fitWidth = 2 * detailHalf - 0.4f;
    // Only the wrap width depends on the view here; the description keeps the offset of -0.25
    // given in the constructor.
    playerCardCanvasDescription.textStyle.wrapWidth = 2 * detailHalf - 0.5f;

    place(treasureCanvas, layout.treasure);
}

// Frames the given figure, or hides the frame when given null. The place and size are read once,
// so call it again when the figure moves or changes size.
void BattleScreen::MarkTarget(const engine::Entity* figure) {
    targetMarker.visible = figure != nullptr;
    if (!figure) {
        return;
    }
    constexpr float margin = 0.08f;
    constexpr float thickness = 0.05f;
    const engine::Vec2 scale = figure->WorldScale();
    // The marker hangs under root rather than under the figure, so the figure's whole scale is
    // worked in here: 1.6 wide at scale 1.25 gives 2, and the margins make it 2.16.
    const engine::Vec2 size{figure->size.x * scale.x + 2 * margin,
                            figure->size.y * scale.y + 2 * margin};
    // The plain difference of world positions serves as a local position only while root itself is
    // neither scaled nor turned.
    targetMarker.position = figure->WorldPosition() - root.WorldPosition();
    targetMarker.size = size;
    const auto place = [&](const char* edge, engine::Vec2 at, engine::Vec2 extent) {
        auto& bar = *targetMarker.Find(edge);
        bar.position = at;
        bar.size = extent;
    };
    place("Top", {0, size.y / 2}, {size.x, thickness});
    place("Bottom", {0, -size.y / 2}, {size.x, thickness});
    place("Left", {-size.x / 2, 0}, {thickness, size.y});
    place("Right", {size.x / 2, 0}, {thickness, size.y});
}

bool BattleScreen::OnHand(engine::Vec2 point) const {
    const engine::Vec2 first = layout.handSlots.front(), last = layout.handSlots.back();
    const engine::Rect row{(first + last) / 2,
                           {last.x - first.x + layout.cardSize.x, layout.cardSize.y}};
    return row.Contains(point);
}

bool BattleScreen::OnClock(engine::Vec2 point) const {
    return clock.Shown() && (point - clock.position).Length() <= layout.clockRadius;
}

}  // namespace vf
