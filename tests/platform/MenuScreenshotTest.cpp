/*
 * Starts the real windowed game once per menu screen, without a display, and compares the pictures
 * it saves. ScreenAfter writes the driver lines to a file, runs the game on them and hands the
 * screenshot to Pixels, which returns it as one flat list of colours. The title screen is taken
 * first, as the picture the others are measured against.
 */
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

#include "support/MenuLines.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint32_t> Pixels(const fs::path& file) {
    std::vector<std::uint32_t> pixels;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // The empty list returned here makes the size checks in the test fail as well.
    if (!loaded) {
        ADD_FAILURE() << "not a readable PNG: " << file;
        return pixels;
    }
    // Four bytes to a pixel, whatever the PNG holds, so a pixel can be read as one 32-bit number.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by the pitch, since a surface may pad them beyond the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Runs the windowed game offscreen after these driver lines and takes its picture.
std::vector<std::uint32_t> ScreenAfter(const fs::path& folder, const std::string& name,
                                       const std::vector<std::string>& lines) {
    const fs::path commands = folder / (name + ".jsonl");
    {
        std::ofstream out(commands);
        out << R"({"cmd":"advance","seconds":0.5})" << '\n';
        for (const auto& line : lines) {
            out << line << '\n';
            out << R"({"cmd":"advance","seconds":0.6})" << '\n';
        }
    }
    const fs::path shot = folder / (name + ".png");
    // The game is expected in the same folder as the test program.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "vellumfall";
    // Each screen has its own data folder, so nothing stored on the way to one shows up in
    // another.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
        "SDL_AUDIODRIVER=dummy '" +
        game.string() + "' --seed 5 --data-dir '" + (folder / (name + "-data")).string() +
        "' --commands '" + commands.string() + "' --screenshot '" + shot.string() +
        "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    return Pixels(shot);
}

// Every menu screen is drawn, and each one differs from the title screen it was reached from.
TEST(MenuScreenshotTest, EveryMenuScreenIsDrawnAndDiffersFromTheTitle) {
    testing_support::TempDir folder;
    const auto title = ScreenAfter(folder.Path(), "title", {});
    ASSERT_FALSE(title.empty());
    std::vector<std::uint32_t> previous = title;
    for (const auto& screen : testing_support::MenuRoutes()) {
        const auto pixels = ScreenAfter(folder.Path(), screen.name, screen.lines);
        ASSERT_EQ(pixels.size(), title.size()) << screen.name;
        // The set keeps each colour once; a picture filled with one colour would count 1.
        const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_GE(colours.size(), 8u) << screen.name << " looks blank";
        EXPECT_NE(pixels, title) << screen.name << " shows the title screen unchanged";
        EXPECT_NE(pixels, previous) << screen.name << " looks like the screen before it";
        previous = pixels;
    }
}

}  // namespace
