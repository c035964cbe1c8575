#pragma once
#include <SDL.h>

#include "engine/scene/Geometry.h"
#include "platform/sdl/Placement.h"

namespace vf {

// A colour's alpha faded by an opacity from 0 to 1.
Uint8 Faded(Uint8 alpha, float opacity);
// The product of two colours, channel by channel.
engine::Color Modulate(engine::Color a, engine::Color b);

// The box, in output pixels, of a picture of this size whose centre lies at offset from the
// placement's centre; on whole pixels unless turned.
SDL_FRect PlacedBox(const Placement& placement, engine::Vec2 offset, engine::Vec2 size);
// Copies the source rectangle of a texture (all of it when null) into a box of this size, in
// output pixels, whose centre lies at offset from the placement's centre; mirrored when asked.
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                 const Placement& placement, engine::Vec2 offset, engine::Vec2 size,
                 bool mirror = false);
// A solid box of this size around the placement's centre, in the colour's own alpha.
void FillBox(SDL_Renderer* renderer, const Placement& placement, engine::Vec2 size,
             engine::Color color);

}  // namespace vf
