// Interface icons are framed squares packed edge to edge on the source sheet, with no gap
// between them: a cut a few pixels off shows slices of two icons. Each framed cut of the table
// must start on an icon's light left edge and end on its dark right edge.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <variant>

#include "art/table/AssetTable.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int kFramedSide = 28;

Surface LoadInterfaceSheet() {
    Surface raw(IMG_Load("/usr/share/crawl/dat/tiles/gui.png"));
    return raw ? Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
}

const std::uint8_t* PixelAt(SDL_Surface* sheet, int x, int y) {
    return static_cast<const std::uint8_t*>(sheet->pixels) + y * sheet->pitch + x * 4;
}

// The mean brightness of one column of a cut: a frame's left edge is light, its right edge dark,
// whatever colour the frame is.
int ColumnBrightness(SDL_Surface* sheet, const art::CrawlCell& cell, int x) {
    int sum = 0;
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        const auto* p = PixelAt(sheet, x, y);
        sum += (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
    }
    return sum / cell.height;
}

TEST(InterfaceIconCuts, StartOnAFramesLightEdgeAndEndOnItsDarkEdge) {
    const Surface sheet = LoadInterfaceSheet();
    ASSERT_TRUE(sheet) << IMG_GetError();
    int framed = 0;
    for (const auto& recipe : art::PictureTable()) {
        const auto* cell = std::get_if<art::CrawlCell>(&recipe.source);
        if (!cell || cell->sheet != art::Sheet::Gui || cell->width != kFramedSide ||
            cell->height != kFramedSide) {
            continue;
        }
        ++framed;
        const int right = cell->x + cell->width - 1;
        EXPECT_GE(ColumnBrightness(sheet.get(), *cell, cell->x), 150)
            << recipe.name << " does not start on an icon's light left edge";
        EXPECT_LE(ColumnBrightness(sheet.get(), *cell, right), 120)
            << recipe.name << " does not end on an icon's dark right edge";
    }
    EXPECT_GT(framed, 30);
}

}  // namespace
