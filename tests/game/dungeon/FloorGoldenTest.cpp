// A small catalogue of generated floors for fixed seeds, one or two per layout, kept as text
// under golden/. Any change to what generation draws or places shows up as a diff here.
// After an intended change, regenerate the files with
//   VELLUMFALL_UPDATE_GOLDEN=1 game_tests --gtest_filter='*FloorGolden*'
// and review the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dungeon/FloorText.h"
#include "game/dungeon/FloorFixture.h"

namespace vf {
namespace {

// The name serves twice: as the file name under golden/ and, with its dashes replaced, as the name
// of the test case.
struct GoldenFloor {
    const char* name;
    std::int64_t seed;
    FloorRequest request;
};

// The request values are the floor index, the tutorial flag, the final glory flag and whether the
// potion may be sold. The second wheel floor differs from the first in that last flag as well as
// in its seed.
const GoldenFloor kGoldenFloors[] = {
    {"random-floor0-seed11", 11, {0, false, false, true}},
    {"random-floor0-seed12", 12, {0, false, false, true}},
    {"random-altar-floor1-seed11", 11, {1, false, false, true}},
    {"meander-shop-floor2-seed11", 11, {2, false, false, true}},
    {"meander-shop-floor2-seed12", 12, {2, false, false, true}},
    {"boss-floor3-seed11", 11, {3, false, false, true}},
    {"boss-floor6-seed12", 12, {6, false, false, true}},
    {"wheel-floor5-seed11", 11, {5, false, false, true}},
    {"wheel-floor5-seed12", 12, {5, false, false, false}},
    {"cave-floor7-seed11", 11, {7, false, false, true}},
    {"cave-floor7-seed12", 12, {7, false, false, true}},
    {"orderly-floor8-seed11", 11, {8, false, false, true}},
    {"orderly-floor8-seed12", 12, {8, false, false, true}},
    {"final-floor9-seed11", 11, {9, false, false, true}},
    {"final-floor9-glory-final-seed12", 12, {9, false, true, true}},
    {"tutorial-seed11", 11, {0, true, false, true}},
    {"tutorial-seed12", 12, {0, true, false, true}},
};

// Built from the path the compiler recorded for this source, so the catalogue is read and written
// in the source tree, which has to be present when the tests run.
std::filesystem::path GoldenFile(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / (std::string(name) + ".txt");
}

class FloorGoldenTest : public ::testing::TestWithParam<GoldenFloor> {};

TEST_P(FloorGoldenTest, MatchesTheCatalogue) {
    const GoldenFloor& golden = GetParam();
    // A new fixture for each floor brings a freshly seeded card source, so the text does not
    // depend on which cases ran before.
    testing_support::FloorFixture fixture;
    fixture.Generate(golden.seed, golden.request);
    const std::string text = FloorText::Render(fixture.level, FloorGeneration::MaxBound);
    const auto file = GoldenFile(golden.name);
    // Only the presence of the variable counts, whatever its value. In this mode the file is
    // replaced and nothing is compared.
    if (std::getenv("VELLUMFALL_UPDATE_GOLDEN") != nullptr) {
        // Binary mode here and in the reader keeps line endings untouched, so the comparison is
        // byte for byte. The stream does not create a missing golden directory; the assertion
        // below reports that instead.
        std::ofstream out(file, std::ios::binary);
        out << text;
        ASSERT_TRUE(out.good()) << "cannot write " << file;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << file << " is missing; set VELLUMFALL_UPDATE_GOLDEN=1 to write it";
    std::ostringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(text, stored.str()) << golden.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FloorGoldenTest, ::testing::ValuesIn(kGoldenFloors),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // boss-floor3-seed11 becomes boss_floor3_seed11.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace vf
