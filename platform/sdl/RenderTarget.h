#pragma once
#include <SDL.h>

#include "engine/scene/Geometry.h"
#include "platform/sdl/SdlHandles.h"

namespace vf {

// Draws into a texture while it lives, then gives the renderer back its window and clip.
class RenderTarget {
  public:
    RenderTarget(SDL_Renderer* renderer, SDL_Texture* texture);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Fills a box with the colour as it is, alpha included, whatever lies under it.
    void Fill(const SDL_Rect& box, engine::Color color);

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipped_ = false;
};

// Keeps the texture a drawable one of this size, made anew only when the size changes; false
// when the renderer cannot make it.
bool ResizeTarget(SDL_Renderer* renderer, SdlPtr<SDL_Texture>& texture, engine::Int2 size,
                  SDL_BlendMode blend);

// Copies a picture as it is, alpha included, whatever lies under it.
void CopyOver(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
              const SDL_Rect& box);

}  // namespace vf
