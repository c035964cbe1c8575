#pragma once
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalogue.h"
#include "engine/log/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace vf {

// A picture ready to draw: its sheet's texture and its rectangle on the sheet.
struct SheetPicture {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
};

// The atlas sheets as textures, each loaded once on first use.
class SdlPictures {
  public:
    SdlPictures(SDL_Renderer* renderer, const engine::AssetCatalogue& assets, engine::Log& log)
        : renderer_(renderer), assets_(assets), log_(log) {}

    // Nothing for an empty name, an unknown picture (the catalogue logs it) or a sheet that
    // cannot be read (logged once).
    std::optional<SheetPicture> Find(std::string_view name);

  private:
    SDL_Texture* Sheet(const std::string& sheet);

    SDL_Renderer* renderer_;
    const engine::AssetCatalogue& assets_;
    engine::Log& log_;
    // A sheet that failed to load stays here as null so it is tried and reported once.
    std::map<std::string, SdlPtr<SDL_Texture>, std::less<>> sheets_;
};

}  // namespace vf
