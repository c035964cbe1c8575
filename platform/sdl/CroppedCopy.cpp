#include "platform/sdl/CroppedCopy.h"

#include <algorithm>
#include <cmath>

namespace vf {

namespace {

// One axis of the copy: texel t starts at output pixel Start(t).
struct Axis {
    int origin;
    double scale;
    int texels;

    int Start(int texel) const { return origin + static_cast<int>(std::lround(texel * scale)); }
    // The texel under an output pixel, not clamped.
    int Under(int pixel) const { return static_cast<int>(std::floor((pixel - origin) / scale)); }
    // The first texel starting at or after the pixel.
    int FirstFrom(int pixel) const {
        int t = std::clamp(Under(pixel), 0, texels);
        while (t < texels && Start(t) < pixel) {
            ++t;
        }
        while (t > 0 && Start(t - 1) >= pixel) {
            --t;
        }
        return t;
    }
    // The last texel edge at or before the pixel.
    int LastBy(int pixel) const {
        int t = std::clamp(Under(pixel) + 1, 0, texels);
        while (t > 0 && Start(t) > pixel) {
            --t;
        }
        while (t < texels && Start(t + 1) <= pixel) {
            ++t;
        }
        return t;
    }
};

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const Axis& x, const Axis& y,
          SDL_Point from, SDL_Point to) {
    if (to.x <= from.x || to.y <= from.y) {
        return;
    }
    const SDL_Rect source{from.x, from.y, to.x - from.x, to.y - from.y};
    const SDL_Rect target{x.Start(from.x), y.Start(from.y), x.Start(to.x) - x.Start(from.x),
                          y.Start(to.y) - y.Start(from.y)};
    SDL_RenderCopy(renderer, texture, &source, &target);
}

}  // namespace

void CopyCropped(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Point texels,
                 const SDL_Rect& box, const SDL_Rect& clip) {
    SDL_Rect shown{};
    if (texels.x <= 0 || texels.y <= 0 || !SDL_IntersectRect(&box, &clip, &shown)) {
        return;
    }
    const Axis x{box.x, static_cast<double>(box.w) / texels.x, texels.x};
    const Axis y{box.y, static_cast<double>(box.h) / texels.y, texels.y};
    // Every texel that shows, a spare one each side (the clip trims it)...
    const SDL_Point low{std::clamp(x.Under(shown.x) - 1, 0, texels.x),
                        std::clamp(y.Under(shown.y) - 1, 0, texels.y)};
    const SDL_Point high{std::clamp(x.Under(shown.x + shown.w) + 2, 0, texels.x),
                         std::clamp(y.Under(shown.y + shown.h) + 2, 0, texels.y)};
    // ...of which those wholly inside the clip go in one piece.
    const SDL_Point innerLow{std::clamp(x.FirstFrom(shown.x), low.x, high.x),
                             std::clamp(y.FirstFrom(shown.y), low.y, high.y)};
    const SDL_Point innerHigh{std::clamp(x.LastBy(shown.x + shown.w), innerLow.x, high.x),
                              std::clamp(y.LastBy(shown.y + shown.h), innerLow.y, high.y)};
    Copy(renderer, texture, x, y, innerLow, innerHigh);
    // The partly shown texels around it, as thin strips.
    Copy(renderer, texture, x, y, low, {innerLow.x, high.y});
    Copy(renderer, texture, x, y, {innerHigh.x, low.y}, high);
    Copy(renderer, texture, x, y, {innerLow.x, low.y}, {innerHigh.x, innerLow.y});
    Copy(renderer, texture, x, y, {innerLow.x, innerHigh.y}, {innerHigh.x, high.y});
}

}  // namespace vf
