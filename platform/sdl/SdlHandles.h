#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace vf {

// Frees whichever SDL object it is handed.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// Sole ownership of an SDL object.
template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace vf
