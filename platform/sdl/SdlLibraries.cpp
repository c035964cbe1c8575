#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace vf {

SdlLibraries::SdlLibraries() {
    // Pixel art keeps hard edges when scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Touch and mouse each reach the gestures once, never doubled through the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Asked for the software renderer (no graphics card), SDL would still show each frame
    // through an OpenGL texture, which Mesa's software OpenGL makes cost more than the drawing.
    // The plain window surface is what software drawing wants. Set outside, the hint wins.
    if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
        driver && SDL_strcasecmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string reason = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot start PNG loading: " + reason);
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("Cannot start font rendering: " + reason);
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace vf
