#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/scene/Geometry.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"

namespace vf {

// Large pictures (backdrops, panels) kept already scaled to their size on the screen and
// tinted, so drawing one is a plain copy rather than scaling and tinting every pixel each frame.
// A picture is kept once it has shown at the same size on two frames: one growing or shrinking
// in an animation is drawn directly instead of filling the cache.
class ScaledPictures {
  public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws the picture into the box if it is kept (or now worth keeping); false when the caller
    // should draw it itself.
    bool Draw(const std::string& name, const SheetPicture& picture, const SDL_Rect& box,
              engine::Color tint, Uint8 alpha, bool mirror);
    // Starts the next frame.
    void NextFrame() { ++frame_; }
    // Forgets every texture: the renderer lost them.
    void Clear() { kept_.Clear(); }

  private:
    struct Key {
        std::string name;
        int width;
        int height;
        std::uint32_t rgb;
        bool mirror;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Kept {
        SdlPtr<SDL_Texture> texture;
        std::uint64_t firstFrame = 0;
    };

    SDL_Texture* Make(const SheetPicture& picture, const Key& key);

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    LruCache<Key, Kept, KeyHash> kept_{48};
};

}  // namespace vf
