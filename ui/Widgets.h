#pragma once
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Entity.h"

namespace vf {

// A line of text on the screen; it takes no taps.
engine::Entity& MakeLabel(engine::Entity& parent, std::string name, std::string text,
                          engine::Vec2 position, float size);
// A framed button with a caption; tappable through its whole box.
engine::Entity& MakeButton(engine::Entity& parent, std::string name, std::string caption,
                           engine::Vec2 position, engine::Vec2 size = {240, 76});

// A framed box that groups widgets; it blocks taps to what lies behind it.
engine::Entity& MakePanel(engine::Entity& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size);
// The menus are drawn for the shortest screen (540 x 960). On a taller one what sits in the middle
// moves down by half the extra height, so it stays centred, and what sits along the bottom edge
// moves down by all of it.
float MiddleShift(const engine::Screen& screen);
float BottomShift(const engine::Screen& screen);
// Moves every widget made so far directly under the screen root by MiddleShift, leaving what
// covers the whole screen (backdrops, backlays) where it is.
void CentreOnTallScreen(engine::Entity& screenRoot, const engine::Screen& screen);

// A see-through dark layer over the whole screen, behind a panel or a popup.
engine::Entity& MakeBacklay(engine::Entity& parent, std::string name, engine::Vec2 screenSize);

}  // namespace vf
