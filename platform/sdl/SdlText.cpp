/*
 * Turns one entity's rich text into lines of textures and icons on the renderer. Draw settles the
 * glyph size, shrinking it to fit first the width and then the height, and places the lines;
 * DrawLine then walks each line's runs, taking text from Rendered and icons from DrawIcon. A
 * RunKey travels through all of it and indexes both caches, so a new size, face or colour finds
 * its own entry. The font passed beside a key must be the one for that key's size and face,
 * because cached results are looked up by the key alone.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/sdl/SdlDraw.h"

namespace vf {

namespace {

// Text smaller than this cannot be read; larger would make huge textures.
constexpr int SmallestGlyphs = 2;
constexpr int LargestGlyphs = 400;

// Drops alpha, so {255, 128, 0} at any opacity gives 0xFF8000 and fades share one texture.
// Rendered unpacks with the same shifts.
Uint32 PackRgb(engine::Color c) {
    return (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

// Mixes in the fields that equality compares, one after another, so that swapping two values, such
// as size and wrap, changes the result.
std::size_t SdlText::RunKeyHash::operator()(const RunKey& key) const noexcept {
    std::size_t h = std::hash<std::string>{}(key.text);
    for (const std::size_t part : {std::size_t(key.pixelSize), std::size_t(key.bold),
                                   std::size_t(key.rgb), std::size_t(key.wrap)}) {
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

// Positions are worked out around the centre of the entity's box, in output pixels, and go through
// the placement only when something is drawn or the final area is reported.
DrawnText SdlText::Draw(const TextRequest& request) {
    if (request.text.empty() || request.style.color.a == 0) {
        return {};
    }
    const float scale = scale_ ? scale_() : 1.0f;
    // Size 12 at 2 pixels per unit and a player scale of 1.25 gives 30 pixels. The wrap width
    // below leaves the player's scale out, so enlarged text wraps into more lines within the same
    // width.
    const int pixelSize =
        static_cast<int>(std::lround(request.style.size * request.pixelsPerUnit * scale));
    if (pixelSize < SmallestGlyphs) {
        return {};
    }
    RunKey key{request.text, std::min(pixelSize, LargestGlyphs), request.heading,
               PackRgb(request.style.color),
               static_cast<int>(std::lround(request.style.wrapWidth * request.pixelsPerUnit))};
    TTF_Font* font = fonts_.Get(key.pixelSize, key.bold);
    if (!font) {
        return {};
    }
    // One proportional step: a widest line of 300 pixels at size 30 with room for 200 gives size
    // 20. Rounding down errs towards fitting, and the font is fetched again because the key's size
    // changed.
    if (request.style.fitWidth > 0) {
        float widest = 0;
        for (const auto& line : Layout(key, font)) {
            widest = std::max(widest, line.width);
        }
        const float room = request.style.fitWidth * request.pixelsPerUnit;
        if (widest > room) {
            key.pixelSize = std::max(
                SmallestGlyphs,
                static_cast<int>(std::floor(static_cast<float>(key.pixelSize) * room / widest)));
            font = fonts_.Get(key.pixelSize, key.bold);
            if (!font) {
                return {};
            }
        }
    }
    if (request.style.fitHeight > 0) {
        const float room = request.style.fitHeight * request.pixelsPerUnit;
        // Smaller glyphs wrap into fewer lines, so each try lays the text out again.
        while (key.pixelSize > SmallestGlyphs &&
               static_cast<float>(Layout(key, font).size()) *
                       static_cast<float>(TTF_FontLineSkip(font)) >
                   room) {
            // Integer division takes off at least one pixel each time (32, 30, 28, 26), so the
            // loop ends. At the smallest size the text is drawn even if it is still too tall.
            key.pixelSize = std::max(SmallestGlyphs, key.pixelSize * 15 / 16);
            font = fonts_.Get(key.pixelSize, key.bold);
            if (!font) {
                return {};
            }
        }
    }
    // This reference points into the layout cache. DrawLine adds only to the cache of rendered
    // runs, so the lines stay put while the loop reads them.
    const auto& lines = Layout(key, font);
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    const float area = key.wrap > 0 ? static_cast<float>(key.wrap) : request.boxWidth;
    const float height = lineSkip * static_cast<float>(lines.size());
    const float top = request.style.fitHeight > 0 && request.style.fromTop
                          ? -request.style.fitHeight * request.pixelsPerUnit / 2
                          : -height / 2;
    float middle = top + lineSkip / 2;
    float leftmost = std::numeric_limits<float>::max();
    float rightmost = std::numeric_limits<float>::lowest();
    for (const auto& line : lines) {
        float left = -line.width / 2;
        if (request.style.align == engine::TextAlign::Left) {
            left = -area / 2;
        } else if (request.style.align == engine::TextAlign::Right) {
            left = area / 2 - line.width;
        }
        DrawLine(line, key, font, {left, middle}, request);
        middle += lineSkip;
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, left + line.width);
    }
    // Without lines the two extents still hold their extreme starting values and cannot make a
    // box.
    if (lines.empty()) {
        return {};
    }
    // The width is squashed like the drawn text and the size reported is the one left after
    // shrinking.
    return {{request.placement.Apply({(leftmost + rightmost) / 2, top + height / 2}),
             {(rightmost - leftmost) * request.placement.squash, height}},
            key.pixelSize};
}

// Breaks the text into lines, measuring words with the font and icons through IconWidth, the same
// width DrawLine advances by.
const std::vector<engine::RichLine>& SdlText::Layout(const RunKey& key, TTF_Font* font) {
    if (auto* found = layouts_.Find(key)) {
        return *found;
    }
    const float height = static_cast<float>(key.pixelSize);
    const engine::RichTextMetrics metrics{
        [font](std::string_view text) {
            int w = 0;
            int h = 0;
            // SDL_ttf needs a terminated string, which a view does not promise. Text that cannot
            // be measured counts as having no width.
            const std::string copy(text);
            return TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
        },
        [this, height](int icon) { return IconWidth(icon, height); }};
    return layouts_.Insert(key,
                           engine::LayoutRichText(key.text, static_cast<float>(key.wrap), metrics));
}

// A run that fails to render is cached too, with a null texture, so its warning is not repeated
// while the entry lasts.
const SdlText::RenderedRun& SdlText::Rendered(const RunKey& key, TTF_Font* font) {
    if (auto* found = runs_.Find(key)) {
        return *found;
    }
    const SDL_Color colour{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                           static_cast<Uint8>(key.rgb), 255};
    RenderedRun run;
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), colour));
    if (surface) {
        run.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        run.width = surface->w;
        run.height = surface->h;
    }
    if (run.texture) {
        // Turned text looks better smoothed; straight text is drawn one to one anyway.
        SDL_SetTextureScaleMode(run.texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
    } else {
        log_.Warning("Cannot render the text \"" + key.text + "\": " + TTF_GetError());
    }
    return runs_.Insert(key, std::move(run));
}

// Keeps the picture's proportions: 32 by 16 at height 20 is 40 wide. A missing picture takes no
// room.
float SdlText::IconWidth(int icon, float height) {
    const auto picture = pictures_.Find("TextIcons/" + std::to_string(icon));
    if (!picture || picture->source.h <= 0) {
        return 0;
    }
    return height * static_cast<float>(picture->source.w) / static_cast<float>(picture->source.h);
}

// The key comes by value because each run overwrites its text.
void SdlText::DrawLine(const engine::RichLine& line, RunKey key, TTF_Font* font, engine::Vec2 start,
                       const TextRequest& request) {
    // The texture already holds the text's colour, so white stands in for it here and only its
    // alpha is applied.
    const engine::Color shade = Modulate(request.tint, {255, 255, 255, request.style.color.a});
    const Uint8 alpha = Faded(shade.a, request.opacity);
    float x = start.x;
    for (const auto& run : line.runs) {
        const float height = static_cast<float>(key.pixelSize);
        if (run.icon) {
            const float width = IconWidth(*run.icon, height);
            DrawIcon(*run.icon, {x + width / 2, start.y}, height, request);
            x += width;
            continue;
        }
        key.text = run.text;
        // A run is already one piece of a line, so clearing the wrap lets texts of different wrap
        // widths share its texture.
        key.wrap = 0;
        const RenderedRun& rendered = Rendered(key, font);
        if (!rendered.texture) {
            continue;
        }
        // Cached textures are shared between requests, so tint and alpha are set before every
        // draw.
        SDL_SetTextureColorMod(rendered.texture.get(), shade.r, shade.g, shade.b);
        SDL_SetTextureAlphaMod(rendered.texture.get(), alpha);
        const engine::Vec2 size{static_cast<float>(rendered.width),
                                static_cast<float>(rendered.height)};
        DrawTexture(renderer_, rendered.texture.get(), nullptr, request.placement,
                    {x + size.x / 2, start.y}, size);
        x += size.x;
    }
}

void SdlText::DrawIcon(int icon, engine::Vec2 centre, float height, const TextRequest& request) {
    const auto picture = pictures_.Find("TextIcons/" + std::to_string(icon));
    if (!picture) {
        return;
    }
    // The icon keeps its own colours under the tint. These settings stay on the sheet's texture,
    // which other pictures share.
    SDL_SetTextureColorMod(picture->texture, request.tint.r, request.tint.g, request.tint.b);
    SDL_SetTextureAlphaMod(picture->texture, Faded(request.tint.a, request.opacity));
    const float width =
        height * static_cast<float>(picture->source.w) / static_cast<float>(picture->source.h);
    DrawTexture(renderer_, picture->texture, &picture->source, request.placement, centre,
                {width, height});
}

}  // namespace vf
