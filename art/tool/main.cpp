// vellumfall-art: composes the game's atlas, sound clips, songs and index.tsv from the asset
// table, the Debian tile atlases and the emoji font. Run by the build; deterministic.
#include <SDL.h>
#include <SDL_image.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "art/sound/SoundFiles.h"
#include "art/table/AssetTable.h"
#include "art/tool/PictureMaker.h"

namespace {

constexpr int kAtlasWidth = 1024;
constexpr const char* kAtlasFile = "atlas.png";

struct Placed {
    std::string name;
    int x, y, w, h;
};

// Shelf packing in table order: simple, and the same input always gives the same sheet.
std::vector<Placed> Pack(const std::vector<art::Image>& images,
                         const std::vector<art::PictureRecipe>& table, int* height) {
    std::vector<Placed> placed;
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& image = images[i];
        if (x + image.width > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        placed.push_back({table[i].name, x, y, image.width, image.height});
        x += image.width;
        shelf = std::max(shelf, image.height);
    }
    *height = y + shelf;
    return placed;
}

bool ComposePictures(art::PictureMaker& maker, const std::filesystem::path& out,
                     std::ofstream& index) {
    const auto& table = art::PictureTable();
    std::vector<art::Image> images;
    bool ok = true;
    for (const auto& recipe : table) {
        std::string error;
        images.push_back(maker.Make(recipe, &error));
        if (images.back().width == 0) {
            std::cerr << "picture \"" << recipe.name << "\": " << error << '\n';
            ok = false;
        }
    }
    int height = 0;
    const auto placed = Pack(images, table, &height);
    art::Image atlas(kAtlasWidth, height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        atlas.Blit(images[i], placed[i].x, placed[i].y);
        index << "picture\t" << placed[i].name << '\t' << kAtlasFile << '\t' << placed[i].x << '\t'
              << placed[i].y << '\t' << placed[i].w << '\t' << placed[i].h << '\n';
    }
    std::string error;
    if (!art::SavePng(atlas, out / kAtlasFile, &error)) {
        std::cerr << error << '\n';
        ok = false;
    }
    return ok;
}

bool ComposeSounds(const std::filesystem::path& out, std::ofstream& index) {
    std::string error;
    const auto written = art::WriteSoundFiles(out, &error);
    if (written.empty()) {
        std::cerr << error << '\n';
        return false;
    }
    for (const auto& sound : written) {
        index << "sound\t" << sound.name << '\t' << sound.file << '\t' << sound.seconds << '\n';
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Composes the game's pictures and sounds"};
    std::string outDir;
    std::string crawlDir = "/usr/share/crawl/dat/tiles";
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    app.add_option("--out", outDir, "folder to write index.tsv, the atlas and the sounds")
        ->required();
    app.add_option("--crawl-tiles", crawlDir, "folder of the Debian tile atlases");
    app.add_option("--emoji-font", emojiFont, "the colour emoji font");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path out(outDir);
    std::filesystem::create_directories(out);
    // Written under a temporary name, so a failed run never leaves an index that looks whole.
    const auto partial = out / "index.tsv.partial";
    std::ofstream index(partial);
    index << "# Composed by vellumfall-art from its asset table; do not edit.\n";
    IMG_Init(IMG_INIT_PNG);
    bool ok = true;
    {
        art::PictureMaker maker(crawlDir, emojiFont);
        ok = ComposePictures(maker, out, index);
    }
    ok = ComposeSounds(out, index) && ok;
    IMG_Quit();
    index.close();
    if (!ok || !index) {
        return 1;
    }
    std::filesystem::rename(partial, out / "index.tsv");
    return 0;
}
