// The rendered clips: audible, click-free at both ends, and songs that loop without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/assets/AssetCatalogue.h"

namespace {

// The 16-bit samples of a WAV file written by the asset build.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples;
    // Samples are taken to start at byte 44, right after a plain WAV header, so a file with extra
    // chunks before its data would be misread. An odd last byte is ignored. A file that cannot be
    // opened yields no samples, which each test catches with its own size check.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // The low byte comes first: 0x34 0x12 becomes 0x1234. Without the unsigned casts a low
        // byte such as 0x80 would be sign-extended and overwrite the high byte with ones.
        samples.push_back(
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return samples;
}

class Clips : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("VELLUMFALL_ASSETS");
        ASSERT_TRUE(catalogue.LoadIndex(std::filesystem::path(env ? env : "assets") / "index.tsv"));
    }
    engine::Log log;
    engine::AssetCatalogue catalogue{log};
};

TEST_F(Clips, EveryClipIsAudibleAndAsLongAsTheIndexSays) {
    for (const auto& sound : catalogue.Sounds()) {
        const auto samples = ReadSamples(catalogue.Root() / sound.file);
        ASSERT_FALSE(samples.empty()) << sound.name;
        int peak = 0;
        for (auto s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 3000) << sound.name << " is nearly silent";
        // Dividing by 22050 assumes one channel at that rate, so a stereo clip would seem twice as
        // long as the index says. The tolerance of 0.001 seconds is about 22 samples.
        EXPECT_NEAR(static_cast<double>(samples.size()) / 22050, sound.seconds, 0.001)
            << sound.name;
    }
}

TEST_F(Clips, EffectsStartAndEndAtSilence) {
    for (const auto& sound : catalogue.Sounds()) {
        // Songs may begin and end in mid-wave, since they wrap around; the next test checks that
        // join instead.
        if (sound.name.starts_with("Music/")) {
            continue;
        }
        const auto samples = ReadSamples(catalogue.Root() / sound.file);
        // Taking the front or back of an empty vector is undefined, so a missing file has to stop
        // the test here.
        ASSERT_GE(samples.size(), 2u);
        EXPECT_LT(std::abs(samples.front()), 200) << sound.name << " clicks at its start";
        EXPECT_LT(std::abs(samples.back()), 200) << sound.name << " clicks at its end";
    }
}

TEST_F(Clips, SongsRunFromTheirEndStraightIntoTheirStart) {
    for (const char* song : {"Music/Theme", "Music/Obsidian", "Music/Advent", "Music/Time"}) {
        const auto* info = catalogue.Sound(song);
        ASSERT_NE(info, nullptr) << song;
        const auto samples = ReadSamples(catalogue.Root() / info->file);
        // That is 176400 samples, or eight seconds.
        ASSERT_GT(samples.size(), 22050u * 8) << song << " is too short to loop well";
        // Across the loop point the wave moves no more than it does between any two neighbours.
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        // Playing the loop puts the last sample directly before the first. If the largest step
        // inside the song is 900, a jump of 900 passes and 901 would be heard as a possible click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << song;
    }
}

}  // namespace
