// The SDL_mixer audio on the dummy driver: names resolve through the catalogue, pitched copies
// are resampled, and missing names are reported once without stopping play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/sdl/SdlAudio.h"

namespace {

// The listener and the catalogue both depend on the log, so it is declared first. The audio player
// comes last and is therefore destroyed first, while the catalogue attached to it still exists.
class SdlAudioOnDummyDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when audio starts, so it must be set before Open. The final 1
        // overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Listening starts before the index is loaded and the device opened, so the tests that
        // expect no messages also require a silent setup.
        log.AddListener([this](const engine::LogEntry& e) { messages.push_back(e.message); });
        const char* env = std::getenv("VELLUMFALL_ASSETS");
        ASSERT_TRUE(catalogue.LoadIndex(std::filesystem::path(env ? env : "assets") / "index.tsv"));
        ASSERT_TRUE(audio.Open());
        audio.Attach(catalogue);
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](auto& m) {
            return m.find(text) != std::string::npos;
        }));
    }
    engine::Log log;
    engine::AssetCatalogue catalogue{log};
    std::vector<std::string> messages;
    vf::SdlAudio audio;
};

TEST_F(SdlAudioOnDummyDevice, LoopsASongUntilStopped) {
    // Starting a second song needs no StopMusic in between: the new name simply takes the old
    // one's place.
    audio.PlayMusic("Obsidian");
    EXPECT_EQ(audio.CurrentSong(), "Obsidian");
    audio.PlayMusic("Time");
    EXPECT_EQ(audio.CurrentSong(), "Time");
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentSong(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SdlAudioOnDummyDevice, PlaysSoundsAtAnyPitchAndReportsAMissingOneOnce) {
    audio.PlaySound("Sword");
    audio.PlaySound("Footsteps/Player0", 0.3f, 0.55f);
    audio.PlaySound("Footsteps/Player0", 0.3f, 1.45f);
    EXPECT_TRUE(messages.empty());
    audio.PlaySound("No Such Sound");
    // The second request differs in pitch, yet the count below stays at 1, so the report is kept
    // per name and not per name and pitch.
    audio.PlaySound("No Such Sound", 1, 1.2f);
    audio.PlayMusic("No Such Song");
    EXPECT_EQ(Count("No Such Sound"), 1);
    // Callers pass the bare song name, while the report carries the catalogue's name with its
    // "Music/" prefix.
    EXPECT_EQ(Count("Music/No Such Song"), 1);
    EXPECT_EQ(audio.CurrentSong(), "");
}

// Minimised or in the background, the game keeps quiet; it plays on once it is back in front.
TEST_F(SdlAudioOnDummyDevice, PausesWhileMinimisedOrUnfocusedAndResumesWhenBoth) {
    audio.PlayMusic("Obsidian");
    // Lost focus and minimising are separate reasons to pause, and either is enough. After both,
    // regaining focus still leaves the window minimised, so sound returns only with the restore.
    // The last two steps minimise a window that kept its focus.
    const struct {
        std::uint8_t event;
        bool paused;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},   {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},    {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const auto& step : steps) {
        audio.OnWindowEvent(step.event);
        EXPECT_EQ(audio.Paused(), step.paused) << int(step.event);
        // The mixer is asked as well, so a flag that flips without really pausing the music fails.
        EXPECT_EQ(Mix_PausedMusic() == 1, step.paused) << int(step.event);
    }
}

TEST_F(SdlAudioOnDummyDevice, HearsWindowEventsPushedThroughSdl) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Nothing here polls the queue: SDL calls event watchers during the push itself, so the pause
    // must already show on the next line.
    SDL_PushEvent(&event);
    EXPECT_TRUE(audio.Paused());
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    EXPECT_FALSE(audio.Paused());
    // The pushed events are still queued, so they are dropped before the subsystem started above
    // is released.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlAudioResample, ChangesLengthByThePitchAndKeepsChannelsApart) {
    // Left rises 0, 100, 200, ...; right stays at -7.
    std::vector<std::int16_t> stereo;
    for (int i = 0; i < 100; ++i) {
        stereo.push_back(static_cast<std::int16_t>(i * 100));
        stereo.push_back(-7);
    }
    // The input is 100 frames of two samples. At pitch 2 every second frame is kept, giving 50
    // frames or 100 samples, and index 2 is the left sample of output frame 1, which is source
    // frame 2 with value 200.
    const auto higher = vf::SdlAudio::Resample(stereo, 2, 2.0f);
    ASSERT_EQ(higher.size(), 100u);
    EXPECT_EQ(higher[2], 200);
    EXPECT_EQ(higher[3], -7);
    const auto lower = vf::SdlAudio::Resample(stereo, 2, 0.5f);
    // At half pitch 100 frames become 200, or 400 samples. Output frame 1 lies at source position
    // 0.5. Blending neighbouring samples instead of neighbouring frames would mix the left channel
    // into the constant -7.
    ASSERT_EQ(lower.size(), 400u);
    EXPECT_EQ(lower[2], 50);  // halfway between the first two samples
    EXPECT_EQ(lower[3], -7);
    EXPECT_TRUE(vf::SdlAudio::Resample({}, 2, 1.5f).empty());
}

}  // namespace
