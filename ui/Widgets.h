#pragma once
#include <string>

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
// A see-through dark layer over the whole screen, behind a panel or a popup.
engine::Entity& MakeBacklay(engine::Entity& parent, std::string name, engine::Vec2 screenSize);

}  // namespace vf
