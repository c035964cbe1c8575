#include "combat/BattleScreen.h"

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

engine::Entity& Panel(engine::Entity& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                      int order) {
    auto& e = Box(parent, name, at, size, order);
    e.picture = "UI/Panel";
    e.fill = PanelFill;
    e.visible = false;
    return e;
}

}  // namespace

BattleScreen::BattleScreen(engine::Entity& battleRoot)
    : root(battleRoot),
      creatures(Box(root, "Creatures", {0, 0}, {0, 0}, 0)),
      hand(Box(root, "Hand", {0, 0}, {0, 0}, 0)),
      topPanel(Box(root, "TopPanel", {0, 4.3f}, {5.5f, 1.2f}, 10)),
      topPanelIcon(Box(topPanel, "TopPanelIcon", {-2.15f, 0}, {0, 0}, 13)),
      topPanelText(Text(topPanel, "TopPanelText", {0.45f, 0}, 0.24f, 12, 4.4f)),
      currentHealthText(Text(root, "CurrentHealthText", HealthTextPlace, 0.34f, 12)),
      maxHealthText(Text(root, "MaxHealthText", {-1.45f, -1.3f}, 0.26f, 12)),
      armorText(Text(root, "ArmorText", ArmorTextPlace, 0.34f, 12)),
      energyText(Text(root, "EnergyText", {0.75f, -1.3f}, 0.34f, 12)),
      clock(Box(root, "Clock", {1.95f, -1.3f}, {2 * ClockRadius, 2 * ClockRadius}, 12)),
      damageOverlay(Box(root, "DamageOverlay", {0, 0}, {40, 40}, 90)),
      infoPanel(Panel(root, "InfoPanel", {0, 0.6f}, {5.3f, 6.6f}, 40)),
      infoPanelPicture(Box(infoPanel, "InfoPanelPicture", {-1.6f, 2.2f}, {0, 0}, 41)),
      creatureInfoName(Text(infoPanel, "CreatureInfoName", {0.6f, 2.6f}, 0.36f, 41)),
      creatureInfoLevel(Text(infoPanel, "CreatureInfoLevel", {0.6f, 2.05f}, 0.26f, 41)),
      creatureInfo(
          Text(infoPanel, "CreatureInfo", {0, -0.6f}, 0.22f, 41, 4.8f, engine::TextAlign::Left)),
      infoPanelCloseButton(Box(infoPanel, "InfoPanelCloseButton", {2.3f, 2.95f}, {0.6f, 0.6f}, 42)),
      playerCardCanvas(Panel(root, "PlayerCardCanvas", {0, 2.4f}, {5.3f, 2.2f}, 40)),
      playerCardCanvasName(Text(playerCardCanvas, "PlayerCardCanvasName", {0, 0.75f}, 0.32f, 41)),
      playerCardCanvasDescription(
          Text(playerCardCanvas, "PlayerCardCanvasDescription", {0, -0.25f}, 0.24f, 41, 4.8f)),
      treasureCanvas(Panel(root, "TreasureCanvas", {0, 1.3f}, {4.6f, 3.0f}, 50)),
      treasureGoldText(Text(treasureCanvas, "TreasureGoldText", {0, 0.2f}, 0.4f, 51)),
      treasureXpText(Text(treasureCanvas, "TreasureXpText", {0, -0.5f}, 0.4f, 51)),
      effects(Box(root, "Effects", {0, 0}, {0, 0}, 30)),
      targetMarker(Box(root, "TargetMarker", {0, 0}, CreatureSize, 12)),
      deathShade(Box(root, "DeathShade", {0, 0}, {40, 40}, 60)),
      fallingHero(Box(root, "FallingHero", FallingHeroPlace, {2.2f, 2.2f}, 61)) {
    topPanel.picture = "UI/Panel";
    topPanel.fill = PanelFill;
    topPanel.hitTestable = false;
    topPanelIcon.hitTestable = false;
    clock.picture = "Clock";
    for (auto* part : {&deathShade, &fallingHero}) {
        part->hitTestable = false;
        part->visible = false;
    }
    deathShade.fill = {8, 4, 6, 255};
    damageOverlay.fill = {200, 16, 16, 255};
    damageOverlay.opacity = 0;
    damageOverlay.visible = false;
    damageOverlay.hitTestable = false;
    infoPanelCloseButton.text = "X";
    infoPanelCloseButton.textStyle.size = 0.36f;
    infoPanelCloseButton.textStyle.color = Parchment;
    infoPanelCloseButton.fill = {120, 40, 40, 255};
    auto& title = Text(treasureCanvas, "TreasureTitle", {0, 1.0f}, 0.5f, 51);
    title.text = "Victory!";
    auto& hint = Text(treasureCanvas, "TreasureHint", {0, -1.15f}, 0.22f, 51);
    hint.text = "Tap to continue";
    for (auto* icon : {&currentHealthText, &armorText, &energyText}) {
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
    for (const char* edge : {"Top", "Bottom", "Left", "Right"}) {
        auto& bar = targetMarker.AddChild(edge);
        bar.fill = {255, 214, 110, 255};
        bar.hitTestable = false;
        bar.drawOrder = 14;
    }
    currentHealthText.Find("CurrentHealthTextIcon")->picture = "TextIcons/0";
    armorText.Find("ArmorTextIcon")->picture = "EffectIcon10";
    energyText.Find("EnergyTextIcon")->picture = "Energy";
}

void BattleScreen::MarkTarget(const engine::Entity* figure) {
    targetMarker.visible = figure != nullptr;
    if (!figure) {
        return;
    }
    constexpr float margin = 0.08f;
    constexpr float thickness = 0.05f;
    const engine::Vec2 scale = figure->WorldScale();
    const engine::Vec2 size{figure->size.x * scale.x + 2 * margin,
                            figure->size.y * scale.y + 2 * margin};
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

bool BattleScreen::OnHand(engine::Vec2 point) {
    const engine::Vec2 first = HandSlots.front(), last = HandSlots.back();
    const engine::Rect row{(first + last) / 2, {last.x - first.x + CardSize.x, CardSize.y}};
    return row.Contains(point);
}

bool BattleScreen::OnClock(engine::Vec2 point) const {
    return clock.Shown() && (point - clock.position).Length() <= ClockRadius;
}

}  // namespace vf
