#include "run/FloorScreen.h"

#include "core/ScreenLayers.h"

namespace vf {

namespace {

constexpr engine::Color kParchment{240, 226, 190, 255};
constexpr engine::Color kPlate{28, 22, 30, 220};
// The loading panel covers everything else of the screen, the battle included.
constexpr int kLoadingDrawOrder = ScreenLayers::Loading;
// Offsets from this order stack the widgets: plates and the bar's ground at 0, icons and the bar's
// fill at +1, labels at +2, the health numbers at +3.
constexpr int kStatusOrder = ScreenLayers::StatusBar;

engine::Entity& Plate(engine::Entity& parent, const char* name, engine::Vec2 at,
                      engine::Vec2 size) {
    auto& e = parent.AddChild(name);
    e.position = at;
    e.size = size;
    e.picture = "UI/Panel";
    e.fill = kPlate;
    e.drawOrder = kStatusOrder;
    return e;
}

engine::Entity& Label(engine::Entity& parent, const char* name, engine::Vec2 at, float size,
                      engine::TextAlign align = engine::TextAlign::Centre) {
    auto& e = parent.AddChild(name);
    e.position = at;
    e.size = {0, 0};
    e.textStyle.size = size;
    e.textStyle.color = kParchment;
    e.textStyle.align = align;
    e.drawOrder = kStatusOrder + 2;
    e.hitTestable = false;
    return e;
}

engine::Entity& Icon(engine::Entity& parent, const char* name, const char* picture,
                     engine::Vec2 at) {
    auto& e = parent.AddChild(name);
    e.position = at;
    e.size = {64, 64};
    e.picture = picture;
    e.drawOrder = kStatusOrder + 1;
    return e;
}

}  // namespace

FloorScreen::FloorScreen(engine::Entity& screenRoot, float width, float height)
    : root(screenRoot.AddChild("FloorScreen")),
      floorText(
          Label(Plate(root, "FloorCounter", {width - 70, 44}, {116, 60}), "FloorText", {0, 0}, 30)),
      levelText(Label(Plate(root, "LevelLabel", {180, 44}, {340, 60}), "LevelText", {28, 0}, 24)),
      levelPortrait(Icon(*root.Find("LevelLabel"), "LevelPortrait", "", {-140, 0})),
      healthBar(root.AddChild("HealthBar")),
      settingsIcon(Icon(root, "SettingsIcon", "UI/SettingsIcon", {48, height - 52})),
      playerIcon(Icon(root, "PlayerIcon", "", {180, 44})),
      loadingScreen(screenRoot.AddChild("LoadingScreen")),
      loadingText(Label(loadingScreen, "LoadingText", {0, 0}, 44)) {
    levelPortrait.size = {52, 52};
    levelPortrait.hitTestable = false;
    // The hero's portrait with the level beside it: one touch opens the stats and
    // the deck, as the tutorial's sign says.
    playerIcon.size = {340, 60};
    // "Level 10 Soothsayer" in large text still fits beside the portrait.
    levelText.textStyle.fitWidth = 260;
    // The numbers in front of the red fill, the fill in front of its dark ground.
    healthBar.position = {150, 100};
    healthBar.size = {280, 30};
    healthBar.drawOrder = kStatusOrder + 3;
    healthBar.textStyle.size = 24;
    healthBar.textStyle.color = kParchment;
    healthBar.hitTestable = false;
    auto& back = healthBar.AddChild("Back");
    back.size = healthBar.size;
    back.fill = {30, 12, 12, 230};
    back.drawOrder = kStatusOrder;
    back.hitTestable = false;
    auto& fill = healthBar.AddChild("Fill");
    fill.fill = {170, 30, 36, 255};
    fill.drawOrder = kStatusOrder + 1;
    fill.hitTestable = false;
    loadingScreen.position = {width / 2, height / 2};
    loadingScreen.size = {width, height};
    loadingScreen.fill = {8, 6, 12, 255};
    loadingScreen.drawOrder = kLoadingDrawOrder;
    // The scene opens behind the panel: the floor is black until the hero stands on it lit.
    loadingScreen.visible = true;
    loadingScreen.opacity = 1;
    loadingText.text = "loading...";
    loadingText.drawOrder = kLoadingDrawOrder + 1;
}

std::vector<engine::Rect> FloorScreen::Covers() const {
    std::vector<engine::Rect> boxes;
    for (const engine::Entity* e : {&playerIcon, &healthBar, &settingsIcon}) {
        boxes.push_back({e->WorldPosition(), e->size});
    }
    const engine::Entity& counter = *floorText.Parent();
    boxes.push_back({counter.WorldPosition(), counter.size});
    return boxes;
}

}  // namespace vf
