/*
 * Sends drawing into textures and puts the renderer back afterwards. A RenderTarget reads the
 * current target and clip when built and restores them when destroyed, so nested ones must end in
 * reverse order. ResizeTarget makes textures fit to be such targets, while Fill and CopyOver
 * replace pixels by switching blending off for one call.
 */
#include "platform/sdl/RenderTarget.h"

namespace vf {

RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Texture* texture)
    : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
    SDL_RenderGetClipRect(renderer, &clip_);
    // The rectangle alone cannot tell a disabled clip from an empty one, hence the separate flag.
    clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetClipRect(renderer, nullptr);
}

RenderTarget::~RenderTarget() {
    // The target goes back first because the clip set next applies to the current target.
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

void RenderTarget::Fill(const SDL_Rect& box, engine::Color color) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

bool ResizeTarget(SDL_Renderer* renderer, SdlPtr<SDL_Texture>& texture, engine::Int2 size,
                  SDL_BlendMode blend) {
    int width = 0;
    int height = 0;
    if (texture) {
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    }
    // A texture that already fits keeps its pixels and its old blend mode; only a new one gets the
    // mode passed in.
    if (texture && width == size.x && height == size.y) {
        return true;
    }
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
    // The old texture is already gone here, so a failure leaves the caller's pointer null.
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return true;
}

void CopyOver(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
              const SDL_Rect& box) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, &source, &box);
    SDL_SetTextureBlendMode(texture, mode);
}

}  // namespace vf
