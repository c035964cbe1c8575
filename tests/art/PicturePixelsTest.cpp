// The composed atlas pixel by pixel: a cut that lands on an empty or flat patch of a source sheet
// shows the player nothing, so every listed picture must carry a real image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetCatalogue.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What a rectangle of the atlas holds.
struct Coverage {
    int opaquePixels = 0;
    int distinctColours = 0;
};

Coverage Inspect(SDL_Surface* atlas, const engine::PictureInfo& p) {
    Coverage out;
    std::set<std::uint32_t> colours;
    for (int y = p.y; y < p.y + p.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(atlas->pixels) + y * atlas->pitch;
        for (int x = p.x; x < p.x + p.width; ++x) {
            std::uint32_t rgba;
            std::memcpy(&rgba, row + x * 4, 4);
            if (row[x * 4 + 3] != 0) {
                ++out.opaquePixels;
                colours.insert(rgba);
            }
        }
    }
    out.distinctColours = static_cast<int>(colours.size());
    return out;
}

class AtlasPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("VELLUMFALL_ASSETS");
        ASSERT_TRUE(catalogue.LoadIndex(std::filesystem::path(env ? env : "assets") / "index.tsv"));
    }
    Surface Load(const std::string& sheet) {
        Surface raw(IMG_Load((catalogue.Root() / sheet).c_str()));
        EXPECT_TRUE(raw) << sheet << ": " << IMG_GetError();
        return raw ? Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0))
                   : nullptr;
    }
    engine::Log log;
    engine::AssetCatalogue catalogue{log};
};

// The rules' own markers are invisible on purpose, and the dimming of cells out of sight is one
// even wash by design.
bool MeantToBeBlankOrFlat(const std::string& name) {
    return name.starts_with("Tiles/Functional/") || name == "Tiles/Lighting/CurrentVision";
}

TEST_F(AtlasPixels, EveryPictureShowsMoreThanEmptinessOrOneFlatColour) {
    std::map<std::string, Surface> sheets;
    int checked = 0;
    for (const auto& picture : catalogue.Pictures()) {
        if (MeantToBeBlankOrFlat(picture.name)) {
            continue;
        }
        auto& sheet = sheets[picture.sheet];
        if (!sheet) {
            sheet = Load(picture.sheet);
            ASSERT_TRUE(sheet);
        }
        const Coverage seen = Inspect(sheet.get(), picture);
        // A figure fills a good part of its cell; a sliver means the cut missed the figure.
        EXPECT_GE(seen.opaquePixels, picture.width * picture.height / 10)
            << picture.name << " is empty or nearly so";
        const bool flat =
            seen.distinctColours == 1 && seen.opaquePixels == picture.width * picture.height;
        EXPECT_FALSE(flat) << picture.name << " is one flat colour";
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

TEST_F(AtlasPixels, KeepsTheInvisibleMarkersFullyTransparent) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    int markers = 0;
    for (const auto& picture : catalogue.PicturesIn("Tiles/Functional")) {
        EXPECT_EQ(Inspect(sheet.get(), *picture).opaquePixels, 0) << picture->name;
        ++markers;
    }
    EXPECT_EQ(markers, 11);
}

}  // namespace
