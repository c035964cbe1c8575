/*
 * Makes the menus' common widgets with one look and fits layouts to taller screens. Each builder
 * adds a child to the given parent and returns it for the caller to adjust. The draw orders work
 * together: a backlay at 4 covers buttons at 1 and stays behind panels at 5, so a button meant to
 * show on a panel may need raising.
 */
#include "ui/Widgets.h"

namespace vf {

engine::Entity& MakeLabel(engine::Entity& parent, std::string name, std::string text,
                          engine::Vec2 position, float size) {
    auto& label = parent.AddChild(std::move(name));
    label.position = position;
    label.text = std::move(text);
    label.textStyle.size = size;
    label.textStyle.color = {240, 226, 190, 255};
    label.size = {0, 0};
    label.hitTestable = false;
    return label;
}

engine::Entity& MakeButton(engine::Entity& parent, std::string name, std::string caption,
                           engine::Vec2 position, engine::Vec2 size) {
    auto& button = parent.AddChild(std::move(name));
    button.position = position;
    button.size = size;
    button.picture = "UI/Button";
    button.fill = {92, 52, 38, 255};
    button.text = std::move(caption);
    // The caption scales with the button: the default height of 76 gives a text size of 34.2.
    button.textStyle.size = size.y * 0.45f;
    button.textStyle.color = {250, 238, 210, 255};
    button.drawOrder = 1;
    return button;
}

engine::Entity& MakePanel(engine::Entity& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size) {
    auto& panel = parent.AddChild(std::move(name));
    panel.position = position;
    panel.size = size;
    panel.picture = "UI/Panel";
    panel.fill = {34, 26, 28, 235};
    panel.drawOrder = 5;
    return panel;
}

float MiddleShift(const engine::Screen& screen) {
    return BottomShift(screen) / 2;
}

// Zero on the shortest screen. With 960 as the shortest height, a screen 1160 high gives 200 here
// and 100 from MiddleShift.
float BottomShift(const engine::Screen& screen) {
    return static_cast<float>(screen.height - engine::Screen::ShortestHeight);
}

// Call it once, after the widgets are placed, since a second call would shift them again. Labels
// have a height of 0 and so do move.
void CentreOnTallScreen(engine::Entity& screenRoot, const engine::Screen& screen) {
    const float shift = MiddleShift(screen);
    for (const auto& child : screenRoot.Children()) {
        if (child->size.y < static_cast<float>(screen.height)) {
            child->position.y += shift;
        }
    }
}

// Starts fully transparent and lets taps through, so it has no effect until the caller raises its
// opacity.
engine::Entity& MakeBacklay(engine::Entity& parent, std::string name, engine::Vec2 screenSize) {
    auto& backlay = parent.AddChild(std::move(name));
    backlay.position = {screenSize.x / 2, screenSize.y / 2};
    backlay.size = screenSize;
    backlay.fill = {0, 0, 0, 255};
    backlay.opacity = 0;
    backlay.drawOrder = 4;
    backlay.hitTestable = false;
    return backlay;
}

}  // namespace vf
