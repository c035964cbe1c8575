// The music player: one looping song, muting that keeps the song name, and the log lines for
// names it cannot play.
#include "audio/MusicMaker.h"

#include "game/audio/AudioFixture.h"

namespace {

using vf::MusicMaker;

class MusicMakerTest : public testing_support::AudioTest {
  protected:
    // The clips sit under Music/, while Play, CurrentSong and the sink use the bare name. Time has
    // no clip here, which the failure test relies on.
    void SetUp() override { AddClips({"Music/Theme", "Music/Obsidian", "Music/Advent"}); }
};

TEST_F(MusicMakerTest, PlaysOneSongAtATimeFromItsStart) {
    auto& music = MusicMaker::Instance();
    EXPECT_EQ(music.CurrentSong(), "");
    music.Play("Obsidian");
    music.Play("Advent");
    EXPECT_EQ(music.CurrentSong(), "Advent");
    EXPECT_EQ(Sink().music, "Advent");
    EXPECT_EQ(Sink().musicStarts, 2);
    // Stopping silences the sink but keeps the song name, so CurrentSong alone does not tell
    // whether anything is playing.
    music.Stop();
    EXPECT_EQ(Sink().music, "");
    EXPECT_EQ(music.CurrentSong(), "Advent");
}

// Each case plays Obsidian, may stop it, then asks for the floor's song. The third case shows that
// an equal name is not enough to skip a start: after Stop, Obsidian has to start again, which
// makes 2.
TEST_F(MusicMakerTest, AFloorWhoseSongAlreadyPlaysDoesNotRestartIt) {
    const struct {
        const char* floorSong;
        bool stopFirst;
        int starts;
    } cases[] = {
        {"Obsidian", false, 1},  // floor 2 after floor 1
        {"Advent", false, 2},    // floor 5 after floor 4
        {"Obsidian", true, 2},   // a new run after the credits stopped the music
    };
    for (const auto& c : cases) {
        // Resetting the player keeps the last case's song from counting as already playing. The
        // sink's counter carries on, so starts are compared as a difference.
        vf::World::Current().Reset<MusicMaker>();
        auto& music = MusicMaker::Instance();
        const int before = Sink().musicStarts;
        music.PlayFloorSong("Obsidian");
        if (c.stopFirst) {
            music.Stop();
        }
        music.PlayFloorSong(c.floorSong);
        EXPECT_EQ(Sink().musicStarts - before, c.starts) << c.floorSong;
        EXPECT_EQ(Sink().music, c.floorSong);
    }
}

TEST_F(MusicMakerTest, MutedPlayChangesNothingAndUnmutingRestartsThePreviousSong) {
    auto& music = MusicMaker::Instance();
    music.Play("Theme");
    music.ToggleMute();
    EXPECT_TRUE(music.IsMuted());
    EXPECT_EQ(Sink().music, "");
    // The default of -1 tells a missing entry from a stored 0 or 1.
    EXPECT_EQ(e.Preferences().GetInt("isMusicMuted", -1), 1);
    // Requests made while muted are dropped, not queued: Theme stays current and is what unmuting
    // plays.
    music.Play("Obsidian");
    music.PlayFloorSong("Advent");
    EXPECT_EQ(music.CurrentSong(), "Theme");
    EXPECT_EQ(Sink().music, "");
    music.ToggleMute();
    EXPECT_FALSE(music.IsMuted());
    EXPECT_EQ(e.Preferences().GetInt("isMusicMuted", -1), 0);
    EXPECT_EQ(Sink().music, "Theme");
}

TEST_F(MusicMakerTest, UnmutingBeforeAnySongPlaysNothing) {
    // Stored before the first Instance() call, because the player is made there and has to pick up
    // the choice.
    e.Preferences().SetInt("isMusicMuted", 1);
    auto& music = MusicMaker::Instance();
    EXPECT_TRUE(music.IsMuted());
    music.ToggleMute();
    EXPECT_EQ(Sink().music, "");
}

TEST_F(MusicMakerTest, LogsSongsItCannotPlayAndKeepsTheCurrentOne) {
    const struct {
        std::string name;
        std::string logged;
    } cases[] = {
        {"Elevator", "Song for Elevator not found"},
        // Known, but this build has no clip for it.
        {"Time", "No resource was initialized for Time"},
    };
    auto& music = MusicMaker::Instance();
    music.Play("Obsidian");
    for (const auto& c : cases) {
        music.Play(c.name);
        EXPECT_TRUE(t.Logged(engine::LogLevel::Warning, c.logged)) << c.name;
        EXPECT_EQ(music.CurrentSong(), "Obsidian") << c.name;
        EXPECT_EQ(Sink().music, "Obsidian") << c.name;
    }
    // Counting lines catches any new message, whatever its text or level.
    const auto lines = t.log.size();
    music.Play("");
    EXPECT_EQ(t.log.size(), lines);
}

}  // namespace
