/*
 * Builds a picture from its recipe: Make picks the branch for the recipe's source, gets the pixels
 * from an atlas cut, a rendered glyph, a tiled mural or a drawing, and tints the result last. An
 * image of width 0 is the sign of failure throughout, with the reason in *error, so error must
 * point to a string. Atlas sheets and the font are loaded on first use and kept for the life of
 * the maker. LoadPng and SavePng convert between files and Image through SDL surfaces.
 */
#include "art/tool/PictureMaker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "art/tool/Drawings.h"

namespace art {
namespace {

constexpr int kCell = 32;
// Noto's colour glyphs exist only as bitmaps of this size.
constexpr int kEmojiStrike = 109;
// Shrunk emoji fill this much of a cell, leaving a one-pixel margin like the tiles have.
constexpr int kEmojiBox = 30;

const char* SheetFile(Sheet sheet) {
    switch (sheet) {
        case Sheet::Floor:
            return "floor.png";
        case Sheet::Wall:
            return "wall.png";
        case Sheet::Feat:
            return "feat.png";
        case Sheet::Main:
            return "main.png";
        case Sheet::Gui:
            return "gui.png";
        case Sheet::Player:
            return "player.png";
    }
    return "";
}

// The caller keeps ownership of the surface; only the converted copy is freed here. RGBA32 means
// the bytes lie in memory as R, G, B, A on either byte order, which is the layout Image uses.
Image FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be wider than its pixels.
        std::memcpy(out.At(0, y), static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * 4));
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Averages the glyph down onto the pixel grid and hardens the edge, so an emoji reads as the
// same kind of pixel art as the tiles around it.
Image Pixelate(const Image& glyph) {
    // The glyph is centred in a square of its longer side, so it keeps its proportions: 136 by 128
    // gives a side of 136 and an offsetY of 4.
    const int side = std::max(glyph.width, glyph.height);
    const int offsetX = (side - glyph.width) / 2;
    const int offsetY = (side - glyph.height) / 2;
    Image out(kCell, kCell);
    const int margin = (kCell - kEmojiBox) / 2;
    for (int cy = 0; cy < kEmojiBox; ++cy) {
        for (int cx = 0; cx < kEmojiBox; ++cx) {
            double sum[4] = {0, 0, 0, 0};
            int count = 0;
            // Integer bounds make neighbouring blocks meet without gap or overlap: with a side of
            // 136, block 0 covers rows 0 to 3 and block 1 rows 4 to 8. A side under 30 leaves some
            // blocks empty, hence the count test below.
            for (int y = cy * side / kEmojiBox; y < (cy + 1) * side / kEmojiBox; ++y) {
                for (int x = cx * side / kEmojiBox; x < (cx + 1) * side / kEmojiBox; ++x) {
                    const int gx = x - offsetX;
                    const int gy = y - offsetY;
                    ++count;
                    // Padding outside the glyph has already been counted but adds no alpha, so it
                    // lowers the block's coverage.
                    if (gx < 0 || gy < 0 || gx >= glyph.width || gy >= glyph.height) {
                        continue;
                    }
                    const std::uint8_t* p = glyph.At(gx, gy);
                    for (int c = 0; c < 3; ++c) {
                        // Colour is weighted by alpha so that clear pixels don't bleed their
                        // colour into the edge.
                        sum[c] += p[c] * p[3];
                    }
                    sum[3] += p[3];
                }
            }
            // A block stays clear below 40% average alpha; for 16 pixels the sum must reach 1632.
            // This also keeps sum[3] above zero for the division below.
            if (count == 0 || sum[3] < 0.4 * 255 * count) {
                continue;
            }
            std::uint8_t* q = out.At(margin + cx, margin + cy);
            for (int c = 0; c < 3; ++c) {
                q[c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
            }
            q[3] = 255;
        }
    }
    return out;
}

}  // namespace

Image LoadPng(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        *error = "cannot read " + file.string() + ": " + IMG_GetError();
        return {};
    }
    Image out = FromSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

bool SavePng(const Image& image, const std::filesystem::path& file, std::string* error) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it, and freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        *error = "cannot write " + file.string() + ": " + SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

PictureMaker::PictureMaker(std::filesystem::path crawlTiles, std::filesystem::path emojiFont)
    : crawlTiles_(std::move(crawlTiles)), emojiFont_(std::move(emojiFont)) {
    TTF_Init();
}

PictureMaker::~PictureMaker() {
    // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    if (font_) {
        TTF_CloseFont(font_);
    }
    TTF_Quit();
}

Image PictureMaker::Make(const PictureRecipe& recipe, std::string* error) {
    Image out;
    if (const auto* cell = std::get_if<CrawlCell>(&recipe.source)) {
        out = Cut(*cell, error);
    } else if (const auto* emoji = std::get_if<Emoji>(&recipe.source)) {
        out = Shrink(*emoji, error);
    } else if (const auto* mural = std::get_if<Mural>(&recipe.source)) {
        out = Lay(*mural, error);
    } else if (const auto* overlaid = std::get_if<Overlaid>(&recipe.source)) {
        out = Cut(overlaid->base, error);
        // A failed cut must stay empty, so that the caller still sees the failure.
        if (out.width != 0) {
            out.Stamp(DrawPicture(overlaid->overlay), 0, 0);
        }
    } else {
        out = DrawPicture(std::get<Drawn>(recipe.source));
    }
    // On an empty image this loops over nothing, so a failure passes through unchanged.
    out.Multiply(recipe.tint);
    return out;
}

// The pointer stays good while more sheets are loaded, because std::map doesn't move its entries.
// A failed load is not stored, so the next request tries the file again.
const Image* PictureMaker::SheetImage(Sheet sheet, std::string* error) {
    if (auto it = sheets_.find(sheet); it != sheets_.end()) {
        return &it->second;
    }
    Image image = LoadPng(crawlTiles_ / SheetFile(sheet), error);
    if (image.width == 0) {
        return nullptr;
    }
    return &sheets_.emplace(sheet, std::move(image)).first->second;
}

// A successful cut is a full 32 by 32 cell whatever the size of the source rectangle, which is
// what lets Lay tile the results.
Image PictureMaker::Cut(const CrawlCell& cell, std::string* error) {
    const Image* sheet = SheetImage(cell.sheet, error);
    if (!sheet) {
        return {};
    }
    if (cell.width <= 0 || cell.height <= 0 || cell.width > kCell || cell.height > kCell) {
        *error = std::string("a cut of ") + SheetFile(cell.sheet) + " must fit one 32 px cell";
        return {};
    }
    if (cell.x < 0 || cell.y < 0 || cell.x + cell.width > sheet->width ||
        cell.y + cell.height > sheet->height) {
        *error = std::string("cell outside ") + SheetFile(cell.sheet);
        return {};
    }
    // A figure smaller than the cell stands on its bottom edge, centred, like the full tiles;
    // an icon sits in the middle so it lines up with the text beside it.
    Image out(kCell, kCell);
    // A cut 20 px high starts at row 6 when centred and at row 12 when it stands on the bottom
    // edge.
    const int top = cell.anchor == Anchor::Centre ? (kCell - cell.height) / 2 : kCell - cell.height;
    out.Blit(sheet->Crop(cell.x, cell.y, cell.width, cell.height), (kCell - cell.width) / 2, top);
    return out;
}

Image PictureMaker::Lay(const Mural& mural, std::string* error) {
    if (mural.cells.empty() || mural.width <= 0 || mural.height <= 0) {
        *error = "a mural needs cells and a size";
        return {};
    }
    std::vector<Image> cells;
    for (const auto& cell : mural.cells) {
        cells.push_back(Cut(cell, error));
        if (cells.back().width == 0) {
            return {};
        }
    }
    Image out(mural.width, mural.height);
    for (int row = 0; row * kCell < mural.height; ++row) {
        for (int column = 0; column * kCell < mural.width; ++column) {
            // Each row starts two cells further along the list, so the pattern shifts: five cells
            // give 0 1 2 3 4 and then 2 3 4 0 1.
            const auto pick = static_cast<std::size_t>(column + 2 * row) % cells.size();
            // Blit clips the last column and row: a mural 48 px wide gets a second column of 16
            // px.
            out.Blit(cells[pick], column * kCell, row * kCell);
        }
    }
    return out;
}

Image PictureMaker::Shrink(const Emoji& emoji, std::string* error) {
    // Opened only when the first emoji comes up, so a run without emoji doesn't need the font
    // file.
    if (!font_) {
        font_ = TTF_OpenFont(emojiFont_.c_str(), kEmojiStrike);
        if (!font_) {
            *error = "cannot open " + emojiFont_.string() + ": " + TTF_GetError();
            return {};
        }
    }
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font_, emoji.text.c_str(), {255, 255, 255, 255});
    if (!glyph) {
        *error = std::string("cannot render emoji: ") + TTF_GetError();
        return {};
    }
    Image out = Pixelate(FromSurface(glyph));
    SDL_FreeSurface(glyph);
    return out;
}

}  // namespace art
