/*
 * Draws large pictures from copies already scaled and tinted. Draw looks for a copy by name, box
 * size, tint and mirroring; the first sight only notes the frame number, and a later frame with
 * the same key has Make render the copy into a texture. An answer of false means nothing was
 * drawn.
 */
#include "platform/sdl/ScaledPictures.h"

#include <functional>

#include "platform/sdl/RenderTarget.h"

namespace vf {

namespace {

// Smaller pictures cost little to scale; keeping them would only churn the cache.
constexpr int SmallestKeptArea = 96 * 96;

}  // namespace

// The running value feeds each step, so the order of the fields counts: 200 by 100 and 100 by 200
// generally hash apart.
std::size_t ScaledPictures::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t h = std::hash<std::string>{}(key.name);
    for (const std::size_t part : {std::size_t(key.width), std::size_t(key.height),
                                   std::size_t(key.rgb), std::size_t(key.mirror)}) {
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

bool ScaledPictures::Draw(const std::string& name, const SheetPicture& picture, const SDL_Rect& box,
                          engine::Color tint, Uint8 alpha, bool mirror) {
    if (box.w * box.h < SmallestKeptArea) {
        return false;
    }
    // The tint's alpha and the alpha argument stay out of the key, so a fading picture goes on
    // using one copy.
    Key key{name, box.w, box.h,
            (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b, mirror};
    Kept* kept = kept_.Find(key);
    if (!kept) {
        kept_.Insert(std::move(key), Kept{nullptr, frame_});
        return false;
    }
    if (!kept->texture) {
        // A second draw within the first frame does not count as a second frame.
        if (kept->firstFrame == frame_) {
            return false;
        }
        kept->texture.reset(Make(picture, key));
        // The entry stays without a texture after a failure, so the next draw with this key tries
        // again.
        if (!kept->texture) {
            return false;
        }
    }
    SDL_SetTextureAlphaMod(kept->texture.get(), alpha);
    SDL_RenderCopy(renderer_, kept->texture.get(), nullptr, &box);
    return true;
}

SDL_Texture* ScaledPictures::Make(const SheetPicture& picture, const Key& key) {
    SdlPtr<SDL_Texture> texture;
    if (!ResizeTarget(renderer_, texture, {key.width, key.height}, SDL_BLENDMODE_BLEND)) {
        return nullptr;
    }
    RenderTarget target(renderer_, texture.get());
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture.texture, &mode);
    // With blending off the source's alpha reaches the copy unchanged; the picture is blended
    // once, when Draw puts the copy on the screen.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture.texture, static_cast<Uint8>(key.rgb >> 16),
                           static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb));
    SDL_SetTextureAlphaMod(picture.texture, 255);
    const SDL_Rect whole{0, 0, key.width, key.height};
    SDL_RenderCopyEx(renderer_, picture.texture, &picture.source, &whole, 0, nullptr,
                     key.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(picture.texture, mode);
    // Ownership passes to the caller; Draw stores the pointer in the cache entry.
    return texture.release();
}

}  // namespace vf
