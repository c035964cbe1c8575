/*
 * Opens the window with a renderer for it and works out how a screen fits inside. The window has
 * to exist before its renderer, and failing to get either one throws. LetterboxFor reads the
 * current sizes on every call, so a resize needs no bookkeeping here.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vf {

SdlWindow::SdlWindow(const engine::Screen& screen, bool offscreen, Letterbox::Scaling scaling)
    : screen_(screen), scaling_(scaling) {
    const engine::Int2 size = StartSize(offscreen);
    const Uint32 flags =
        offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow("Vellumfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags));
    if (!window_) {
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_.get(), screen.width / 4, screen.height / 4);
    const Uint32 rendererFlags = offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
    if (!renderer_) {
        // Second try with software drawing, which does not ask for a synchronised present.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    // Synchronisation is read back from the renderer actually made, since asking for it does not
    // guarantee it.
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        synchronised_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

engine::Int2 SdlWindow::StartSize(bool offscreen) const {
    SDL_Rect usable{};
    if (offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0) {
        return {screen_.width, screen_.height};
    }
    // A smaller display gets a smaller window of the same shape.
    const float shrink = std::min({1.0f, static_cast<float>(usable.w) / screen_.width,
                                   static_cast<float>(usable.h) / screen_.height});
    // A 1600 by 1200 screen with 1200 by 1000 usable has ratios 0.75 and 0.83; the smaller wins,
    // giving 1200 by 900.
    return {static_cast<int>(std::floor(screen_.width * shrink)),
            static_cast<int>(std::floor(screen_.height * shrink))};
}

Letterbox SdlWindow::LetterboxFor(const engine::Screen& screen) const {
    engine::Int2 window;
    engine::Int2 output;
    SDL_GetWindowSize(window_.get(), &window.x, &window.y);
    // On a high-density display the output can have more pixels than the window has units. If it
    // cannot be read, the two are taken as equal.
    if (SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y) != 0) {
        output = window;
    }
    return Letterbox::Fit(window, output, screen, scaling_);
}

}  // namespace vf
