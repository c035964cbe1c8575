#pragma once
#include "engine/scene/Geometry.h"

namespace engine {

// The logical screen: a portrait phone shape in logical pixels, with its safe area.
struct Screen {
    int width = 540;
    int height = 960;
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

// An orthographic camera: it looks at position and shows halfHeight world units above and below.
struct Camera {
    Vec2 position{0, 0};
    float halfHeight = 5;

    // Logical screen pixels (y down) to world units (y up), and back.
    Vec2 ScreenToWorld(Vec2 screenPoint, const Screen& screen) const;
    Vec2 WorldToScreen(Vec2 worldPoint, const Screen& screen) const;
    // World units per logical pixel.
    float UnitsPerPixel(const Screen& screen) const;
};

}  // namespace engine
