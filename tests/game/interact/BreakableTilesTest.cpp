/*
 * Breaks tiles named by their art path and records the requested sounds through a callback, so the
 * tests can tell a breakable tile, which plays the last part of its path, from one that only logs
 * a warning.
 */
#include "interact/BreakableTiles.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace vf {
namespace {

class BreakableTilesTest : public ::testing::Test, public testing_support::TestWorld {
  protected:
    std::vector<std::string> played;
    // Declared after played, so the list exists before the callback can use it and outlives it.
    BreakableTiles tiles{[this](const std::string& sound) { played.push_back(sound); }};
};

TEST_F(BreakableTilesTest, BreakingPlaysTheSoundOfTheArtAndLeavesNothing) {
    ASSERT_FALSE(tiles.Tiles().empty());
    EXPECT_EQ(tiles.BreakTile("Tiles/Breakable/pot_1"), "");
    EXPECT_EQ(tiles.BreakTile("Tiles/Breakable/barrel_0"), "");
    EXPECT_EQ(played, (std::vector<std::string>{"pot_1", "barrel_0"}));
}

TEST_F(BreakableTilesTest, ATileThatCannotBreakIsLoggedAndSilent) {
    EXPECT_FALSE(tiles.IsBreakable("Tiles/Walls/stone_0"));
    EXPECT_EQ(tiles.BreakTile("Tiles/Walls/stone_0"), "");
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Not a breakable tile: Tiles/Walls/stone_0"));
}

}  // namespace
}  // namespace vf
