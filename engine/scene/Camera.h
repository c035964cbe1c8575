#pragma once
#include "engine/scene/Geometry.h"

namespace engine {

// The logical screen: a portrait phone shape in logical pixels, with its safe area.
// Its width is fixed; its height follows the shape of the phone or window, from 16:9 to 21:9.
struct Screen {
    static constexpr int Width = 540;
    static constexpr int ShortestHeight = 960;
    static constexpr int TallestHeight = 1260;

    int width = Width;
    int height = ShortestHeight;
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    // The screen for an area of this many pixels: as tall as its shape within the heights
    // above, so a portrait phone is filled without borders.
    static Screen Filling(int pixelsWide, int pixelsHigh);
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
