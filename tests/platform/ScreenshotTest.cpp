#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// The decoded pixels of a PNG, one packed RGBA value each.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Picture LoadPng(const fs::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        ADD_FAILURE() << "not a readable PNG: " << IMG_GetError();
        return picture;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        ADD_FAILURE() << SDL_GetError();
        return picture;
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

// Runs the windowed game beside this test program without a display; its exit code. Extra
// options go on the command line as they are.
int RunGame(const std::string& videoDriver, const fs::path& dataDir, const std::string& target,
            const std::string& extra = "") {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "vellumfall";
    // Video and sound drivers that SDL loads at run time keep some memory to the end; those leaks
    // are the system's, so the window process is not checked for them.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=" + videoDriver +
                                " SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '" +
                                game.string() + "' --seed 5 --data-dir '" + dataDir.string() +
                                "' --screenshot '" + target + "' " + extra + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ScreenshotTest : ::testing::TestWithParam<const char*> {
    testing_support::TempDir folder;
};

TEST_P(ScreenshotTest, TheTitleScreenIsDrawnAtTheLogicalSize) {
    // Without any art the title screen still has to show its boxes and texts.
    const fs::path noArt = folder.Path() / "no-art";
    fs::create_directories(noArt);
    std::ofstream(noArt / "index.tsv") << "# an index that names nothing\n";
    const fs::path shot = folder.Path() / "title.png";
    ASSERT_EQ(RunGame(GetParam(), folder.Path() / "data", shot.string(),
                      "--assets '" + noArt.string() + "'"),
              0);
    const Picture picture = LoadPng(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    const std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
    EXPECT_GE(colours.size(), 8u) << "the screen looks blank";

    // The title "Vellumfall" is centred near the top; the corner shows the bare background.
    const std::uint32_t background = picture.At(5, 5);
    int titlePixels = 0;
    for (int y = 210; y < 290; ++y) {
        for (int x = 60; x < 480; ++x) {
            titlePixels += picture.At(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(titlePixels, 2000) << "no title text where the title belongs";
    EXPECT_EQ(picture.At(5, 900), background);
}

TEST_P(ScreenshotTest, AFixedSeedDrawsTheSamePixelsEveryTime) {
    const fs::path first = folder.Path() / "first.png";
    const fs::path second = folder.Path() / "second.png";
    ASSERT_EQ(RunGame(GetParam(), folder.Path() / "data", first.string()), 0);
    ASSERT_EQ(RunGame(GetParam(), folder.Path() / "data", second.string()), 0);
    EXPECT_EQ(LoadPng(first).pixels, LoadPng(second).pixels);
}

INSTANTIATE_TEST_SUITE_P(VideoDrivers, ScreenshotTest, ::testing::Values("offscreen", "dummy"));

// How many pixels of the floor's health bar fill colour the status bar's corner shows, with or
// without the player menu opened over it.
int HealthRedPixels(const testing_support::TempDir& folder, bool openPlayerMenu) {
    const fs::path commands = folder.Path() / (openPlayerMenu ? "menu.txt" : "floor.txt");
    {
        std::ofstream lines(commands);
        lines << R"({"cmd":"run","class":"Sorcerer","seed":11})" << '\n'
              << R"({"cmd":"advance","seconds":2})" << '\n';
        if (openPlayerMenu) {
            lines << R"({"cmd":"tap","entity":"PlayerIcon"})" << '\n'
                  << R"({"cmd":"advance","seconds":1})" << '\n';
        }
    }
    const fs::path shot = folder.Path() / (openPlayerMenu ? "menu.png" : "floor.png");
    const fs::path data = folder.Path() / (openPlayerMenu ? "menu-data" : "floor-data");
    if (RunGame("offscreen", data, shot.string(),
                "--frames 30 --commands '" + commands.string() + "'") != 0) {
        ADD_FAILURE() << "the game did not run";
        return -1;
    }
    const Picture picture = LoadPng(shot);
    int red = 0;
    for (int y = 88; y < 112; ++y) {
        for (int x = 24; x < 288; ++x) {
            const std::uint32_t p = picture.At(x, y);
            red += (p & 0xff) == 170 && (p >> 8 & 0xff) == 30 && (p >> 16 & 0xff) == 36 ? 1 : 0;
        }
    }
    return red;
}

TEST(Screenshot, AnOpenDialogCoversTheStatusBar) {
    testing_support::TempDir folder;
    EXPECT_GT(HealthRedPixels(folder, false), 1000) << "the health bar is drawn on the floor";
    EXPECT_EQ(HealthRedPixels(folder, true), 0) << "the health bar shows through the menu";
}

TEST(Screenshot, AnUnwritableFileFailsTheRun) {
    testing_support::TempDir folder;
    const fs::path target = folder.Path() / "missing-folder" / "shot.png";
    EXPECT_NE(RunGame("offscreen", folder.Path() / "data", target.string()), 0);
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
