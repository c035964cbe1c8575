// The gallery: every picture of the asset index on one PNG sheet, each at twice its size with its
// name under it, and every sound with its length on standard output.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

#include "app/tools/ToolCommands.h"
#include "engine/assets/AssetCatalogue.h"
#include "platform/session/GameSession.h"

namespace vf::tools {
namespace {

// Cells are laid out row by row, ten to a row, which makes the sheet 1500 pixels wide. The bottom
// 24 pixels of each cell hold the label and leave 86 for the picture.
constexpr int kColumns = 10;
constexpr int kCellWidth = 150;
constexpr int kCellHeight = 110;
constexpr int kLabelHeight = 24;
// On a system without this font TTF_OpenFont returns null, and the sheet is drawn without labels.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The largest whole scale at which a picture fits its cell, at most 2 (pixel art stays crisp).
int WholeScale(const engine::PictureInfo& p) {
    // A 32 by 32 picture has room for min(140 / 32, 80 / 32) = 2. One larger than the room gives
    // 0, which the clamp lifts to 1, so it is drawn at full size past its cell's edges. The max
    // keeps a zero size from dividing by zero.
    const int room = std::min((kCellWidth - 10) / std::max(1, p.width),
                              (kCellHeight - kLabelHeight - 6) / std::max(1, p.height));
    return std::clamp(room, 1, 2);
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& name, int x, int y) {
    // Wraps names at 146 pixels; a label that cannot be rendered is skipped and the picture stays.
    Surface text(
        TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), {230, 230, 230, 255}, kCellWidth - 4));
    if (!text) {
        return;
    }
    SDL_Rect to{x + (kCellWidth - text->w) / 2, y, text->w, text->h};
    SDL_BlitSurface(text.get(), nullptr, sheet, &to);
}

bool DrawPicture(SDL_Surface* sheet, SDL_Surface* atlas, const engine::PictureInfo& p, int cellX,
                 int cellY) {
    const int scale = WholeScale(p);
    SDL_Rect from{p.x, p.y, p.width, p.height};
    // Centres the picture in the part above the label: 32 by 32 at scale 2 starts 43 pixels right
    // of the cell's edge and 11 below its top.
    SDL_Rect to{cellX + (kCellWidth - p.width * scale) / 2,
                cellY + (kCellHeight - kLabelHeight - p.height * scale) / 2, p.width * scale,
                p.height * scale};
    return SDL_BlitScaled(atlas, &from, sheet, &to) == 0;
}

int WriteGallery(const std::string& out, const std::string& assetDir) {
    engine::Log log;
    log.AddListener(engine::StderrLogListener(engine::LogLevel::Warning));
    engine::AssetCatalogue catalogue(log);
    std::string error;
    const auto dir =
        assetDir.empty() ? GameSession::DefaultAssetDirectory() : std::filesystem::path(assetDir);
    // Loading the index comes before the SDL libraries are started, so this early return has
    // nothing to shut down.
    if (!catalogue.LoadIndex(dir / "index.tsv", &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(kFont, 11);
    const auto& pictures = catalogue.Pictures();
    // Rounds up so that a part-filled last row gets its space: 23 pictures give (23 + 9) / 10 = 3
    // rows.
    const int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCellWidth, rows * kCellHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    std::map<std::string, Surface> atlases;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& p = pictures[i];
        auto& atlas = atlases[p.sheet];
        // Each atlas is loaded at its first picture and kept for the later ones. A failed load
        // leaves the entry null, so the next picture from that sheet tries again and is reported
        // too.
        if (!atlas) {
            atlas.reset(IMG_Load((catalogue.Root() / p.sheet).c_str()));
        }
        const int x = static_cast<int>(i % kColumns) * kCellWidth;
        const int y = static_cast<int>(i / kColumns) * kCellHeight;
        if (!atlas || !DrawPicture(sheet.get(), atlas.get(), p, x, y)) {
            std::cerr << "cannot draw \"" << p.name << "\"\n";
        }
        if (font) {
            DrawLabel(sheet.get(), font, p.name, x, y + kCellHeight - kLabelHeight);
        }
    }
    const bool saved = IMG_SavePNG(sheet.get(), out.c_str()) == 0;
    // The font must be closed while SDL_ttf is still running, hence before TTF_Quit.
    if (font) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    IMG_Quit();
    std::cout << pictures.size() << " pictures written to " << out << '\n';
    for (const auto& sound : catalogue.Sounds()) {
        std::cout << sound.name << '\t' << sound.seconds << " s\n";
    }
    std::cout << catalogue.Sounds().size() << " sounds\n";
    // Only the saving decides the exit code; pictures that could not be drawn were named on
    // standard error.
    return saved ? 0 : 1;
}

}  // namespace

std::function<int()> SetUpGallery(CLI::App& command) {
    // Shared for the same reason as the bot's options: CLI11 fills the strings in after this
    // function has returned.
    auto out = std::make_shared<std::string>();
    auto assets = std::make_shared<std::string>();
    command.add_option("--out", *out, "PNG file to write")->required();
    command.add_option("--assets", *assets, "folder of the composed assets");
    return [out, assets] { return WriteGallery(*out, *assets); };
}

}  // namespace vf::tools
