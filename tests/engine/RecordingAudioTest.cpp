// The headless sound sink: it stamps sounds with game time and keeps only the newest ones.
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

TEST(RecordingAudioTest, StampsSoundsWithTheGameClockAndKeepsTheNewestWindow) {
    testing_support::TestEngine t;
    auto& sink = *t.audio;
    t.engine->Advance(0.5);
    sink.PlaySound("First", 0.3f, 1.2f);
    ASSERT_EQ(sink.sounds.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.sounds.front().time, 0.5);
    EXPECT_EQ(sink.sounds.front().volume, 0.3f);
    EXPECT_EQ(sink.sounds.front().pitch, 1.2f);

    // With "First" this makes KeptSounds + 11 sounds, so the oldest eleven must go: "First" and
    // "Sound0" to "Sound9".
    const std::size_t more = engine::RecordingAudio::KeptSounds + 10;
    for (std::size_t i = 0; i < more; ++i) {
        sink.PlaySound("Sound" + std::to_string(i));
    }
    EXPECT_EQ(sink.sounds.size(), engine::RecordingAudio::KeptSounds);
    // Started counts dropped sounds too, unlike the size of the list.
    EXPECT_EQ(sink.Started(), more + 1);
    EXPECT_EQ(sink.sounds.back().name, "Sound" + std::to_string(more - 1));
    // The oldest sound kept has index more - KeptSounds, which is 10.
    EXPECT_EQ(sink.sounds.front().name, "Sound" + std::to_string(more - sink.sounds.size()));
}

}  // namespace
