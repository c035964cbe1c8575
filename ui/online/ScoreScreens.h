#pragma once
#include <string>

#include "engine/scene/Scene.h"
#include "ui/Widgets.h"

namespace vf {

// What the score screens share: the backdrop, the screen's middle and the short pause before a
// button's scene change.

// The menus' backdrop over the whole screen.
void AddScoreBackdrop(engine::Scene& scene);
// The screen's horizontal middle.
float CentreX(const engine::Scene& scene);
// Where a button along the bottom edge of the screen sits, whatever the screen's height.
float BottomButtonY(const engine::Scene& scene);
// The width a text spanning the screen wraps at, clear of its edges.
float TextWidth(const engine::Scene& scene);
// Loads the named scene 0.1 seconds from now, so the button's press is seen first.
void SwitchSceneSoon(engine::Scene& scene, std::string name);

// The text shown when a list could not be fetched.
inline constexpr const char* ScoresNotLoadedText =
    "The scores could not be loaded. Make sure you are connected to the internet.";

}  // namespace vf
