/*
 * Opens fonts on first use and caches them by size and weight.
 */
#include "platform/sdl/SdlFonts.h"

#include <string>

namespace vf {

namespace {
constexpr const char* RegularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
    // The lowest bit holds the weight, so keys cannot clash: 20 regular is 40, 20 bold 41, 21
    // regular 42.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto* found = fonts_.Find(key)) {
        return found->get();
    }
    SdlPtr<TTF_Font> font(TTF_OpenFont(bold ? BoldFace : RegularFace, pixelSize));
    if (!font) {
        if (!reported_) {
            log_.Error(std::string("Cannot open the game's font: ") + TTF_GetError());
            reported_ = true;
        }
    }
    // A failed open is cached as null too, so the file is not tried again while the entry lasts.
    return fonts_.Insert(key, std::move(font)).get();
}

}  // namespace vf
