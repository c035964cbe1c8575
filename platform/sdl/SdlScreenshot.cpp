/*
 * Copies the renderer's pixels into a surface in memory and saves that as a PNG. The first step
 * that fails fills in the reason, so error must not be null.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace vf {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string* error) {
    int width = 0;
    int height = 0;
    // The output size is in real pixels, which can differ from the window's size on high-density
    // displays.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        *error = std::string("cannot measure the window: ") + SDL_GetError();
        return false;
    }
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        *error = std::string("cannot hold the pixels: ") + SDL_GetError();
        return false;
    }
    // The surface has the same pixel format, and its pitch gives the true length of a row.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        *error = std::string("cannot read the pixels: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        *error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace vf
