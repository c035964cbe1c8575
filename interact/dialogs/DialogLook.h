#pragma once
#include "engine/scene/Geometry.h"

namespace vf {

// The colours and sizes the floor dialogs share: dark plates, parchment text, wooden buttons.
namespace DialogLook {
inline constexpr engine::Color Parchment{240, 226, 190, 255};
// Writing on parchment pictures, such as a card thumbnail's plate.
inline constexpr engine::Color Ink{52, 36, 28, 255};
inline constexpr engine::Color PanelFill{28, 22, 30, 235};
inline constexpr engine::Color ButtonFill{92, 52, 38, 255};
inline constexpr engine::Color ButtonText{250, 238, 210, 255};
inline constexpr engine::Color FrameColour{255, 214, 90, 255};
inline constexpr engine::Vec2 ButtonSize{200, 70};
inline constexpr float TitleSize = 34;
inline constexpr float BodySize = 24;
}  // namespace DialogLook

}  // namespace vf
