#pragma once
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace vf {

// The game's typeface opened at the pixel sizes in use, a bounded number at a time.
class SdlFonts {
  public:
    explicit SdlFonts(engine::Log& log) : log_(log) {}

    // The face at this glyph height in output pixels, or nullptr when its file cannot be
    // opened (logged once). The pointer stays good until the next call.
    TTF_Font* Get(int pixelSize, bool bold);

  private:
    engine::Log& log_;
    LruCache<int, SdlPtr<TTF_Font>> fonts_{24};
    bool reported_ = false;
};

}  // namespace vf
