// The composed atlas pixel by pixel: a cut that lands on an empty or flat patch of a source sheet
// shows the player nothing, so every listed picture must carry a real image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// The RGBA bytes of a rectangle of the atlas, row after row.
std::vector<std::uint8_t> Pixels(SDL_Surface* atlas, const engine::PictureInfo& p) {
    std::vector<std::uint8_t> out;
    for (int y = p.y; y < p.y + p.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(atlas->pixels) + y * atlas->pitch;
        out.insert(out.end(), row + p.x * 4, row + (p.x + p.width) * 4);
    }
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

// The rules' own markers are invisible on purpose, and the dimming of cells out of sight and the
// thin fog over walls in sight are even washes by design.
bool MeantToBeBlankOrFlat(const std::string& name) {
    return name.starts_with("Tiles/Functional/") || name == "Tiles/Lighting/CurrentVision" ||
           name == "Tiles/Lighting/FogInSight";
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

// Pictures a player tells apart by looking: a state change that shows the same picture hides it.
TEST_F(AtlasPixels, ShowsEachStatePairAsTwoDifferentPictures) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Tiles/Furniture/closed_box", "Tiles/Furniture/open_box"},
        {"Clock", "HighlightedClock"},
        {"Tiles/Furniture/Doors/0_closed", "Tiles/Furniture/Doors/0_open"},
        {"Tiles/Furniture/Doors/1_closed", "Tiles/Furniture/Doors/1_open"},
        {"Tiles/Furniture/Doors/2_closed", "Tiles/Furniture/Doors/2_open"},
        {"Tiles/Furniture/Doors/3_closed", "Tiles/Furniture/Doors/3_open"},
        {"Tiles/Furniture/Doors/4_closed", "Tiles/Furniture/Doors/4_open"},
        {"Tiles/Furniture/Doors/5_closed", "Tiles/Furniture/Doors/5_open"},
        {"Tiles/SandyTileset/EntranceTile", "Tiles/SandyTileset/ExitTile"},
        {"Creatures/BrownMinotaur", "Creatures/GrayMinotaur"},
    };
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    for (const auto& [first, second] : pairs) {
        const auto* a = catalogue.Picture(first);
        const auto* b = catalogue.Picture(second);
        ASSERT_TRUE(a && b) << first << " / " << second;
        EXPECT_NE(Pixels(sheet.get(), *a), Pixels(sheet.get(), *b))
            << first << " looks like " << second;
    }
}

// A door reads as open at a glance when its doorway lets the floor show through: the middle of
// every open door is see-through, the middle of every closed one is solid.
TEST_F(AtlasPixels, ShowsTheFloorThroughOpenDoorsOnly) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    const auto doorway = [&](const std::string& name) {
        const auto* door = catalogue.Picture(name);
        EXPECT_TRUE(door) << name;
        if (!door) {
            return Coverage{};
        }
        engine::PictureInfo middle = *door;
        middle.x += door->width / 2 - 4;
        middle.y += door->height / 2 - 4;
        middle.width = 8;
        middle.height = 12;
        return Inspect(sheet.get(), middle);
    };
    for (int style = 0; style < 6; ++style) {
        const std::string base = "Tiles/Furniture/Doors/" + std::to_string(style);
        EXPECT_EQ(doorway(base + "_closed").opaquePixels, 96) << base << " closed has a gap";
        EXPECT_LT(doorway(base + "_open").opaquePixels, 24) << base << " open looks shut";
    }
}

// The mean colour of a picture's opaque pixels, per channel.
std::array<int, 3> MeanColour(const std::vector<std::uint8_t>& pixels) {
    long sum[3] = {0, 0, 0};
    long count = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] != 0) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += pixels[i + c];
            }
            ++count;
        }
    }
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c) {
        out[c] = count == 0 ? 0 : static_cast<int>(sum[c] / count);
    }
    return out;
}

// The floor images of one tile set are variants of one floor: each keeps the plain floor's
// colour, so a room never shows a patch of another set's ground.
TEST_F(AtlasPixels, KeepsEveryFloorVariantInItsSetsColour) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    const char* sets[] = {"BlueFloorTileset", "MossyBrownTileset", "BrownLibraryTileset",
                          "FireTileset",      "DarkBlueTileset",   "HedgeMazeTileset",
                          "GraveyardTileset", "SkullbrickTileset", "SandyTileset",
                          "SnowyGrayTileset"};
    for (const char* set : sets) {
        const std::string prefix = std::string("Tiles/") + set + "/FloorTile";
        const auto* plain = catalogue.Picture(prefix + "0");
        ASSERT_TRUE(plain) << prefix << "0";
        const auto base = MeanColour(Pixels(sheet.get(), *plain));
        for (int i = 1; const auto* variant = catalogue.Picture(prefix + std::to_string(i)); ++i) {
            const auto mean = MeanColour(Pixels(sheet.get(), *variant));
            for (int c = 0; c < 3; ++c) {
                EXPECT_LE(std::abs(mean[c] - base[c]), 24) << prefix << i << " channel " << c;
            }
        }
    }
}

// How many pixels of two same-sized pictures a player would see as different: one is see-through
// where the other is not, or a colour channel is far off.
int DifferingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        const bool shownA = a[i + 3] != 0;
        const bool shownB = b[i + 3] != 0;
        bool far = shownA != shownB;
        for (int c = 0; c < 3 && shownA && shownB; ++c) {
            far = far || std::abs(a[i + c] - b[i + c]) > 48;
        }
        differing += far ? 1 : 0;
    }
    return differing;
}

// Every god's altar is its own picture: two altars that differ only in a few pixels, like two
// shades of the same fountain, leave a player unable to tell the gods apart.
TEST_F(AtlasPixels, GivesEveryAltarAPictureOfItsOwn) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> altars;
    for (int i = 0; i < 12; ++i) {
        const std::string name = i == 0 ? "Altars/Altar" : "Altars/Altar " + std::to_string(i);
        const auto* altar = catalogue.Picture(name);
        ASSERT_TRUE(altar) << name;
        altars.emplace_back(name, Pixels(sheet.get(), *altar));
    }
    for (std::size_t i = 0; i < altars.size(); ++i) {
        for (std::size_t j = i + 1; j < altars.size(); ++j) {
            EXPECT_GT(DifferingPixels(altars[i].second, altars[j].second), 32 * 32 * 2 / 5)
                << altars[i].first << " looks like " << altars[j].first;
        }
    }
}

// The grey minotaur is the brown one's figure turned to greys: no pixel may keep a hue.
TEST_F(AtlasPixels, GreysTheGreyMinotaurThroughout) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    const auto* minotaur = catalogue.Picture("Creatures/GrayMinotaur");
    ASSERT_TRUE(minotaur);
    int coloured = 0;
    const auto pixels = Pixels(sheet.get(), *minotaur);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const auto [low, high] = std::minmax({pixels[i], pixels[i + 1], pixels[i + 2]});
        coloured += pixels[i + 3] != 0 && high - low > 24 ? 1 : 0;
    }
    EXPECT_EQ(coloured, 0);
}

// A picture stretched over a place of the given size in logical pixels keeps square pixels
// when one whole scale fits it in both directions.
void ExpectWholeScaleOver(const engine::AssetCatalogue& catalogue, const char* name, int width,
                          int height) {
    const auto* picture = catalogue.Picture(name);
    ASSERT_TRUE(picture) << name;
    ASSERT_GT(picture->width, 0) << name;
    EXPECT_EQ(width % picture->width, 0) << name;
    EXPECT_EQ(width / picture->width * picture->height, height) << name;
}

// The skeleton archer carries a bow: a run of warm wood pixels among the bare white bones.
TEST_F(AtlasPixels, GivesTheSkeletonArcherABow) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    const auto woodPixels = [&](const char* name) {
        const auto* figure = catalogue.Picture(name);
        EXPECT_TRUE(figure) << name;
        int wood = 0;
        const auto pixels = figure ? Pixels(sheet.get(), *figure) : std::vector<std::uint8_t>{};
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
            wood += pixels[i + 3] != 0 && r > g && g > b && r - b > 40 ? 1 : 0;
        }
        return wood;
    };
    EXPECT_EQ(woodPixels("Creatures/Skeleton"), 0);
    EXPECT_GE(woodPixels("Creatures/SkeletonArcher"), 20);
}

// The title backdrop fills the logical screen at one whole scale in both directions, so its
// stone keeps square pixels.
TEST_F(AtlasPixels, SizesTheMenuBackdropAsAWholeFractionOfTheScreen) {
    ExpectWholeScaleOver(catalogue, "UI/MenuBackground", 540, 960);
}

// The title screen's button is drawn at one whole scale, so its frame keeps square pixels.
TEST_F(AtlasPixels, SizesTheMenuButtonAsAWholeFractionOfTheButton) {
    ExpectWholeScaleOver(catalogue, "UI/Button", 240, 76);
}

// Captions and messages are light; the middle of the button and of the panel they sit on must be
// dark enough for them to read.
TEST_F(AtlasPixels, KeepsTheButtonAndPanelDarkBehindTheirText) {
    auto sheet = Load(catalogue.Pictures().front().sheet);
    ASSERT_TRUE(sheet);
    for (const char* name : {"UI/Button", "UI/Panel"}) {
        const auto* plate = catalogue.Picture(name);
        ASSERT_TRUE(plate) << name;
        engine::PictureInfo middle = *plate;
        middle.x += plate->width / 4;
        middle.y += plate->height / 4;
        middle.width = plate->width / 2;
        middle.height = plate->height / 2;
        const auto mean = MeanColour(Pixels(sheet.get(), middle));
        EXPECT_LT((mean[0] * 3 + mean[1] * 6 + mean[2]) / 10, 100) << name;
    }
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
