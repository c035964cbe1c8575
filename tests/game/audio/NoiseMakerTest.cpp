// The effect player: named effects, footsteps on the game clock, the pitch that stays on the
// channel, breaking groups by base name, the random families and the log lines.
#include "audio/NoiseMaker.h"

#include <set>

#include "content/Player.h"
#include "game/audio/AudioFixture.h"

namespace {

using vf::NoiseMaker;

// Gives the tests a clip list small enough to know in full, so they can compare the set of names
// heard with the whole set a family may pick from.
class NoiseMakerTest : public testing_support::AudioTest {
  protected:
    void SetUp() override {
        // Results below depend on this list: Fireball has to stay out of it for the missing-clip
        // case, and the group and family tests expect exactly these clips, such as two for magic
        // and five for monsters.
        AddClips({"Button",
                  "Sword",
                  "Footsteps/Player0",
                  "Footsteps/Player1",
                  "Footsteps/Monster0",
                  "Footsteps/Monster1",
                  "Reactions/Player0",
                  "Reactions/Player1",
                  "Reactions/Player2",
                  "Reactions/PlayerFemale0",
                  "Reactions/PlayerFemale1",
                  "Reactions/PlayerFemale2",
                  "Reactions/Monster0",
                  "Reactions/Monster1",
                  "Reactions/Monster2",
                  "Reactions/Monster3",
                  "Reactions/Monster4",
                  "Magic/0",
                  "Magic/1",
                  "Breaking/pot_0",
                  "Breaking/pot_1",
                  "Breaking/bonepile_0",
                  "Breaking/big_crate_0"});
    }
    // Counts from the start of the test, so tests that loop over cases remember the count
    // beforehand and compare the difference.
    std::size_t Count() const { return Sink().sounds.size(); }
    // Needs at least one recorded sound. It yields the newest one, so after a call that stayed
    // silent it still shows an earlier sound.
    const engine::RecordingAudio::Played& Last() const { return Sink().sounds.back(); }
};

TEST_F(NoiseMakerTest, PlaysANamedEffectOnceAtFullVolume) {
    NoiseMaker::Instance().Play("Sword");
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(Last().name, "Sword");
    EXPECT_EQ(Last().volume, 1.0f);
    EXPECT_EQ(Last().pitch, 1.0f);
}

TEST_F(NoiseMakerTest, LogsNamesItCannotPlayAndPlaysNothing) {
    const struct {
        std::string name;
        std::string logged;
    } cases[] = {
        {"Kazoo", "Sound for Kazoo not found"},
        // In the table, but this build has no clip for it.
        {"Fireball", "No resource was initialized for Fireball"},
    };
    for (const auto& c : cases) {
        NoiseMaker::Instance().Play(c.name);
        EXPECT_TRUE(t.Logged(engine::LogLevel::Warning, c.logged)) << c.name;
    }
    EXPECT_EQ(Count(), 0u);
    // An empty name is silent in the log too: the line count must stay where it stood after the
    // two warnings.
    const auto lines = t.log.size();
    NoiseMaker::Instance().Play("");
    EXPECT_EQ(t.log.size(), lines);
}

// The limit is 0.15 s and inclusive: a gap of 0.149 s yields one sound, a gap of 0.15 s yields
// two.
TEST_F(NoiseMakerTest, FootstepsKeepTheirDistanceOnTheGameClock) {
    const struct {
        double apart;
        std::size_t played;
    } cases[] = {{0.1, 1}, {0.2, 2}, {0.15, 2}, {0.149, 1}, {0.0, 1}};
    for (const auto& c : cases) {
        // Hero and monster steps go through the same table by member pointer, so both have to keep
        // the same distance.
        for (auto step : {&NoiseMaker::PlayWalkingSound, &NoiseMaker::PlayMonsterWalkingSound}) {
            // Well clear of the previous case's last step.
            e.Advance(1);
            const auto before = Count();
            (NoiseMaker::Instance().*step)();
            e.Advance(c.apart);
            (NoiseMaker::Instance().*step)();
            EXPECT_EQ(Count() - before, c.played) << c.apart << " s apart";
        }
    }
}

TEST_F(NoiseMakerTest, FootstepsExactlyTheirDistanceApartBothPlayAtAnyStart) {
    // At 1.000003 s the milliseconds are no whole number: as floats the 150 ms gap came out a
    // hair short and the second step was silent.
    e.Advance(1.000003);
    NoiseMaker::Instance().PlayWalkingSound();
    e.Advance(0.15);
    NoiseMaker::Instance().PlayWalkingSound();
    EXPECT_EQ(Count(), 2u);
}

TEST_F(NoiseMakerTest, HeroAndMonsterFootstepsHaveTheirOwnTimersAndVolumes) {
    auto& noise = NoiseMaker::Instance();
    noise.PlayWalkingSound();
    // No time passes between the two calls. With one shared timer the gap would be 0 and this step
    // would be silent.
    noise.PlayMonsterWalkingSound();
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(Sink().sounds[0].volume, 0.3f);
    EXPECT_TRUE(Sink().sounds[0].name.starts_with("Footsteps/Player"));
    EXPECT_EQ(Sink().sounds[1].volume, 0.7f);
    EXPECT_TRUE(Sink().sounds[1].name.starts_with("Footsteps/Monster"));
}

TEST_F(NoiseMakerTest, AFootstepsPitchStaysInRangeAndOnTheChannelForWhatFollows) {
    auto& noise = NoiseMaker::Instance();
    std::set<float> pitches;
    for (int i = 0; i < 50; ++i) {
        noise.PlayWalkingSound();
        // Longer than the 0.15 s limit, so the step of the next round sounds again. With a shorter
        // wait it would be skipped, and Last() would show the Button of the round before.
        e.Advance(0.2);
        const float pitch = Last().pitch;
        EXPECT_GE(pitch, NoiseMaker::lowPitchRange);
        EXPECT_LE(pitch, NoiseMaker::highPitchRange);
        pitches.insert(pitch);
        noise.Play("Button");
        // The named effect inherits the pitch of the step but not its volume, which goes back from
        // 0.3 to 1.
        EXPECT_EQ(Last().pitch, pitch);
        EXPECT_EQ(Last().volume, 1.0f);
        EXPECT_EQ(noise.Pitch(), pitch);
    }
    // Guards against a pitch that is in range but fixed: fifty steps must give more than ten
    // different values.
    EXPECT_GT(pitches.size(), 10u);
}

TEST_F(NoiseMakerTest, BreakingSoundsComeFromTheGroupOfTheBaseName) {
    const struct {
        std::string request;
        std::set<std::string> group;
    } cases[] = {
        {"pot_3", {"Breaking/pot_0", "Breaking/pot_1"}},
        {"pot", {"Breaking/pot_0", "Breaking/pot_1"}},
        {"bonepile", {"Breaking/bonepile_0"}},
        {"Tiles/Breakables/bonepile_1", {"Breaking/bonepile_0"}},
        // Only the part before the first underscore names a group, for clips and requests alike.
        {"big_crate_2", {"Breaking/big_crate_0"}},
        {"crate", {}},
        {"vase_0", {}},
    };
    for (const auto& c : cases) {
        const auto before = Count();
        // The choice within a group is random, so one request is repeated until the whole group
        // should have been heard. With two equally likely clips, twenty plays miss one of them
        // about twice in a million runs.
        for (int i = 0; i < 20; ++i) {
            NoiseMaker::Instance().PlayBreakingSound(c.request);
        }
        std::set<std::string> heard;
        for (auto i = before; i < Count(); ++i) {
            heard.insert(Sink().sounds[i].name);
            EXPECT_EQ(Sink().sounds[i].volume, 1.0f);
        }
        // Comparing whole sets also covers requests without a group, where nothing may be heard.
        // The number in a request does not choose the clip: bonepile_1 plays bonepile_0.
        EXPECT_EQ(heard, c.group) << c.request;
    }
}

TEST_F(NoiseMakerTest, BaseNamesDropTheFolderAndEverythingFromTheFirstUnderscore) {
    EXPECT_EQ(NoiseMaker::BaseName("Breaking/pot_0"), "pot");
    // The cut is at the first underscore, not the last, so the result is big and not big_crate.
    // This is why a request for crate finds no group above.
    EXPECT_EQ(NoiseMaker::BaseName("big_crate_2"), "big");
    EXPECT_EQ(NoiseMaker::BaseName("bonepile"), "bonepile");
    EXPECT_EQ(NoiseMaker::BaseName(""), "");
}

TEST_F(NoiseMakerTest, HurtCriesUseTheVoiceOfThePortrait) {
    const struct {
        int avatar;
        std::string voice;
    } cases[] = {{0, "Reactions/Player"}, {1, "Reactions/PlayerFemale"}};
    for (const auto& c : cases) {
        auto player = std::make_shared<vf::Player>();
        player->characterAvatar = c.avatar;
        // The second case swaps the player within the same test, so the voice has to follow the
        // current player and cannot be settled by the first cry.
        vf::Player::SetInstance(player);
        std::set<std::string> heard;
        // With three equally likely clips, thirty cries leave one unheard in roughly 1.6 of
        // 100,000 runs.
        for (int i = 0; i < 30; ++i) {
            NoiseMaker::Instance().PlayRandomPlayerReactionSound();
            heard.insert(Last().name);
        }
        std::set<std::string> expected;
        for (int i = 0; i < 3; ++i) {
            expected.insert(c.voice + std::to_string(i));
        }
        // Full names are compared because Reactions/Player is also the start of the PlayerFemale
        // names, so a prefix check would let the wrong voice through.
        EXPECT_EQ(heard, expected) << "avatar " << c.avatar;
    }
}

TEST_F(NoiseMakerTest, RandomFamiliesPickAmongTheirClipsWithTheCosmeticGenerator) {
    // Remembers the state of the global generator. Choosing a sound must not draw from it, or
    // playing effects would shift the random numbers that other code gets afterwards; the last
    // check compares the two states.
    const auto rules = e.GlobalRandom().GetState();
    std::set<std::string> magic;
    std::set<std::string> monsters;
    for (int i = 0; i < 40; ++i) {
        NoiseMaker::Instance().PlayRandomMagicSound();
        magic.insert(Last().name);
        NoiseMaker::Instance().PlayRandomMonsterReactionSound();
        monsters.insert(Last().name);
    }
    EXPECT_EQ(magic, (std::set<std::string>{"Magic/0", "Magic/1"}));
    EXPECT_EQ(monsters.size(), 5u);
    EXPECT_EQ(e.GlobalRandom().GetState(), rules);
}

TEST_F(NoiseMakerTest, MutedPlaysNothingOfAnyKindAndTheChoiceIsStored) {
    auto& noise = NoiseMaker::Instance();
    noise.ToggleMute();
    // The fallback of -1 tells a missing entry from a stored 0, so the check after the second
    // toggle proves that unmuting is written as well.
    EXPECT_EQ(e.Preferences().GetInt("isMuted", -1), 1);
    noise.Play("Button");
    noise.PlayWalkingSound();
    noise.PlayMonsterWalkingSound();
    noise.PlayBreakingSound("pot");
    noise.PlayRandomMagicSound();
    noise.PlayRandomPlayerReactionSound();
    noise.PlayRandomMonsterReactionSound();
    EXPECT_EQ(Count(), 0u);
    noise.ToggleMute();
    EXPECT_EQ(e.Preferences().GetInt("isMuted", -1), 0);
    noise.Play("Button");
    // Exactly one: the sounds asked for while muted are dropped, not held back and played later.
    EXPECT_EQ(Count(), 1u);
}

TEST_F(NoiseMakerTest, AStoredMuteHoldsFromTheStart) {
    // Stored before the first call to Instance(), because the player is made on that call and has
    // to start out muted without any toggle.
    e.Preferences().SetInt("isMuted", 1);
    EXPECT_TRUE(NoiseMaker::Instance().IsMuted());
    NoiseMaker::Instance().Play("Button");
    EXPECT_EQ(Count(), 0u);
}

}  // namespace
