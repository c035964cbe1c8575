/*
 * Finds a named picture in the catalogue and pairs its rectangle with the texture of its sheet,
 * loading that sheet when it is first asked for. The textures belong to sheets_, so the pointers
 * handed out last no longer than this object.
 */
#include "platform/sdl/SdlPictures.h"

#include <SDL_image.h>

namespace vf {

std::optional<SheetPicture> SdlPictures::Find(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const engine::PictureInfo* info = assets_.Picture(name);
    // Refusing empty sizes here lets callers divide by the source height, as the text icons do.
    if (!info || info->width <= 0 || info->height <= 0) {
        return std::nullopt;
    }
    SDL_Texture* texture = Sheet(info->sheet);
    if (!texture) {
        return std::nullopt;
    }
    return SheetPicture{texture, {info->x, info->y, info->width, info->height}};
}

SDL_Texture* SdlPictures::Sheet(const std::string& sheet) {
    // A hit may be a null texture from an earlier failed load.
    if (auto it = sheets_.find(sheet); it != sheets_.end()) {
        return it->second.get();
    }
    const auto path = assets_.Root() / sheet;
    SdlPtr<SDL_Texture> texture(IMG_LoadTexture(renderer_, path.c_str()));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    } else {
        log_.Warning("Cannot load picture sheet " + path.string() + ": " + IMG_GetError());
    }
    return sheets_.emplace(sheet, std::move(texture)).first->second.get();
}

}  // namespace vf
