/*
 * Fits the logical screen to a pixel area and converts points between that screen and the world.
 * Both conversions use UnitsPerPixel as one scale for both axes and flip y about the centre, so
 * each undoes the other.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

Screen Screen::Filling(int pixelsWide, int pixelsHigh) {
    Screen screen;
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        return screen;
    }
    // A 1080 by 2400 area gives 540 * 2400 / 1080 = 1200; a landscape one is raised to 960.
    const double height = std::round(static_cast<double>(Width) * pixelsHigh / pixelsWide);
    screen.height = static_cast<int>(std::clamp<double>(height, ShortestHeight, TallestHeight));
    return screen;
}

float Camera::UnitsPerPixel(const Screen& screen) const {
    return 2 * halfHeight / static_cast<float>(screen.height);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint, const Screen& screen) const {
    const float k = UnitsPerPixel(screen);
    return {position.x + (screenPoint.x - static_cast<float>(screen.width) / 2) * k,
            position.y - (screenPoint.y - static_cast<float>(screen.height) / 2) * k};
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint, const Screen& screen) const {
    const float k = UnitsPerPixel(screen);
    return {(worldPoint.x - position.x) / k + static_cast<float>(screen.width) / 2,
            static_cast<float>(screen.height) / 2 - (worldPoint.y - position.y) / k};
}

}  // namespace engine
