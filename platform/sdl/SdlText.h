#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Entity.h"
#include "engine/scene/RichText.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPictures.h"

namespace vf {

// One entity's text as it should appear, in output pixels.
struct TextRequest {
    const std::string& text;
    const engine::TextStyle& style;
    // Output pixels per unit of the entity's space.
    float pixelsPerUnit = 1;
    // The entity's box width in output pixels: left and right aligned lines meet its edges.
    float boxWidth = 0;
    Placement placement;
    engine::Color tint;
    float opacity = 1;
    // Large headings are set in the bold face.
    bool heading = false;
};

// Where a text was drawn: the box around its lines in output pixels (as if unturned) and the
// glyphs' pixel size; an empty box when nothing was drawn.
struct DrawnText {
    engine::Rect area;
    int pixelSize = 0;
};

// Draws rich text through the game's font: lines, wrapping, alignment and inline icons
// ("<sprite=N>" shows the picture "TextIcons/N" at the text's height). Glyphs are rendered at
// the output size so text stays sharp in a scaled window; rendered runs and layouts are cached.
class SdlText {
  public:
    SdlText(SDL_Renderer* renderer, SdlPictures& pictures, engine::Log& log)
        : renderer_(renderer), pictures_(pictures), fonts_(log), log_(log) {}

    DrawnText Draw(const TextRequest& request);
    // Where the player's text size is read each time text is drawn; 1 when none is given.
    void FollowScale(std::function<float()> scale) { scale_ = std::move(scale); }

  private:
    struct RunKey {
        std::string text;
        int pixelSize;
        bool bold;
        // Packed red, green and blue: alpha comes from the draw, not the texture.
        Uint32 rgb;
        // Wrap width in whole pixels; only layouts use it.
        int wrap;
        friend bool operator==(const RunKey&, const RunKey&) = default;
    };
    struct RunKeyHash {
        std::size_t operator()(const RunKey& key) const noexcept;
    };
    struct RenderedRun {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
    };

    const std::vector<engine::RichLine>& Layout(const RunKey& key, TTF_Font* font);
    const RenderedRun& Rendered(const RunKey& key, TTF_Font* font);
    float IconWidth(int icon, float height);
    void DrawLine(const engine::RichLine& line, RunKey key, TTF_Font* font, engine::Vec2 start,
                  const TextRequest& request);
    void DrawIcon(int icon, engine::Vec2 centre, float height, const TextRequest& request);

    SDL_Renderer* renderer_;
    SdlPictures& pictures_;
    SdlFonts fonts_;
    engine::Log& log_;
    std::function<float()> scale_;
    LruCache<RunKey, RenderedRun, RunKeyHash> runs_{512};
    LruCache<RunKey, std::vector<engine::RichLine>, RunKeyHash> layouts_{256};
};

}  // namespace vf
