/*
 * Turns a placement and a size into SDL draw calls. PlacedBox applies the offset and squash, and
 * DrawTexture passes the resulting box and the angle to SDL. FillBox draws a plain rectangle when
 * unturned and two triangles when turned. Faded and Modulate do the rounded 8-bit arithmetic for
 * alpha and tints.
 */
#include "platform/sdl/SdlDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vf {

namespace {

// Unturned boxes land on whole pixels so pixel art and panels keep crisp edges.
SDL_FRect Snapped(engine::Vec2 centre, engine::Vec2 size, bool turned) {
    if (turned) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    // The edges are rounded, not the size, so boxes that touch still touch. Centre 10.3 and width
    // 5 run from 8 to 13, and a neighbour centred at 15.3 starts at 13. A box thinner than a pixel
    // can come out with no width.
    const float left = std::round(centre.x - size.x / 2);
    const float top = std::round(centre.y - size.y / 2);
    return {left, top, std::round(centre.x + size.x / 2) - left,
            std::round(centre.y + size.y / 2) - top};
}

Uint8 Channel(Uint8 a, Uint8 b) {
    // Adding 127 rounds to the nearest value, and 255 leaves the other channel as it is: 200 with
    // 255 gives 51127 / 255, which is 200.
    return static_cast<Uint8>((a * b + 127) / 255);
}

}  // namespace

Uint8 Faded(Uint8 alpha, float opacity) {
    // The clamp keeps the product within 0 to 255; alpha 200 at opacity 0.25 gives 50.
    return static_cast<Uint8>(std::lround(alpha * std::clamp(opacity, 0.0f, 1.0f)));
}

engine::Color Modulate(engine::Color a, engine::Color b) {
    return {Channel(a.r, b.r), Channel(a.g, b.g), Channel(a.b, b.b), Channel(a.a, b.a)};
}

SDL_FRect PlacedBox(const Placement& placement, engine::Vec2 offset, engine::Vec2 size) {
    return Snapped(placement.Apply(offset), {size.x * placement.squash, size.y},
                   placement.clockwiseDegrees != 0);
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                 const Placement& placement, engine::Vec2 offset, engine::Vec2 size, bool mirror) {
    const SDL_FRect box = PlacedBox(placement, offset, size);
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    // A null centre makes SDL turn the box about its own middle.
    SDL_RenderCopyExF(renderer, texture, source, &box, placement.clockwiseDegrees, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void FillBox(SDL_Renderer* renderer, const Placement& placement, engine::Vec2 size,
             engine::Color color) {
    if (placement.clockwiseDegrees == 0) {
        const SDL_FRect box = Snapped(placement.centre, {size.x * placement.squash, size.y}, false);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &box);
        return;
    }
    const SDL_Color vertexColour{color.r, color.g, color.b, color.a};
    const std::array<engine::Vec2, 4> corners = {
        placement.Apply({-size.x / 2, -size.y / 2}), placement.Apply({size.x / 2, -size.y / 2}),
        placement.Apply({size.x / 2, size.y / 2}), placement.Apply({-size.x / 2, size.y / 2})};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = {{corners[i].x, corners[i].y}, vertexColour, {0, 0}};
    }
    // The triangles share only the diagonal from corner 0 to corner 2, so a translucent fill is
    // not blended twice.
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 4, indices.data(), 6);
}

}  // namespace vf
