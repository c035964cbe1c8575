#pragma once
#include <vector>

#include "engine/scene/Entity.h"

namespace vf {

// The floor screen's fixed widgets in logical screen pixels: the floor counter, the level label
// with the class portrait, the health bar, the settings and player icons, and the full-screen
// loading panel, shown from the start. Built once under the scene's screen root; the run
// controller fills them.
class FloorScreen {
  public:
    explicit FloorScreen(engine::Entity& screenRoot, float width, float height);

    // The screen boxes the plates and icons cover over the floor while it is explored.
    std::vector<engine::Rect> Covers() const;

    // The widgets of exploring, hidden while a battle is on; the loading panel is apart.
    engine::Entity& root;
    engine::Entity& floorText;
    engine::Entity& levelText;
    engine::Entity& levelPortrait;
    engine::Entity& healthBar;
    // Lower left: the settings menu, which leads back to the main menu.
    engine::Entity& settingsIcon;
    // Upper left, over the portrait and the level label: stats and deck.
    engine::Entity& playerIcon;
    engine::Entity& loadingScreen;
    engine::Entity& loadingText;
};

}  // namespace vf
