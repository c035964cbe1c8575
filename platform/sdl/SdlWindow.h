#pragma once
#include <SDL.h>

#include "engine/scene/Camera.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"

namespace vf {

// The game's window and its renderer. Offscreen windows (screenshots, tests) are hidden, exactly
// the logical size and never wait for the display.
class SdlWindow {
  public:
    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    SdlWindow(const engine::Screen& screen, bool offscreen,
              Letterbox::Scaling scaling = Letterbox::Scaling::WholeSteps);

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    // The logical screen's place in the window as it is now (it may have been resized).
    Letterbox CurrentLetterbox() const { return LetterboxFor(screen_); }
    // Where another logical screen would sit in the window as it is now (a watched run's).
    Letterbox LetterboxFor(const engine::Screen& screen) const;
    // Whether presenting waits for the display, so the frame loop needs no pause of its own.
    bool Synchronised() const { return synchronised_; }

  private:
    engine::Int2 StartSize(bool offscreen) const;

    engine::Screen screen_;
    Letterbox::Scaling scaling_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    bool synchronised_ = false;
};

}  // namespace vf
