// Every sound the game asks for by name, played through the sound players over the built
// assets: a card, creature action or game event whose sound has no clip fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "audio/MusicMaker.h"
#include "audio/NoiseMaker.h"
#include "content/Creatures.h"
#include "content/Player.h"
#include "dungeon/TileCatalogue.h"
#include "run/GameManager.h"
#include "support/TestWorld.h"

namespace {

// The test world's audio counts and records what is started, so the tests can tell whether a name
// got through the game's sound players. Names that fail are gathered in a set and not reported at
// once, so a test must check that set at its end to fail with the full list.
class SoundNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* dir = std::getenv("VELLUMFALL_ASSETS");
        // There is no fallback folder here: without the variable the test stops before a path is
        // built from a null pointer.
        ASSERT_NE(dir, nullptr) << "VELLUMFALL_ASSETS names the built assets";
        ASSERT_TRUE(t.engine->Assets().LoadIndex(std::filesystem::path(dir) / "index.tsv"));
        // The player is a shared instance, so it is renewed to keep one test's deck from reaching
        // the next.
        vf::Player::ResetInstance();
    }
    // Plays the name and reports it when it did not reach the speakers.
    void ExpectPlays(const std::string& name, const std::string& usedBy) {
        // An empty name means that the card or action asks for no sound, which is allowed.
        if (name.empty()) {
            return;
        }
        const auto before = t.audio->Started();
        vf::NoiseMaker::Instance().Play(name);
        // Exactly one sound must have started, and it must carry a name. The last record is read
        // only once the count shows that there is one.
        if (t.audio->Started() != before + 1 || t.audio->sounds.back().name.empty()) {
            silent.insert("\"" + name + "\" (" + usedBy + ")");
        }
    }
    bool LoggedWarnings() const { return t.Logged(engine::LogLevel::Warning, ""); }

    testing_support::TestWorld t;
    std::set<std::string> silent;
};

TEST_F(SoundNamesTest, EveryEffectNameOfTheGameHasItsClip) {
    for (const auto& name : vf::NoiseMaker::SoundNames()) {
        ExpectPlays(name, "effect table");
    }
    EXPECT_TRUE(silent.empty()) << ::testing::PrintToString(silent);
    EXPECT_FALSE(LoggedWarnings());
}

TEST_F(SoundNamesTest, EveryCardAndCreatureActionSoundPlays) {
    for (const auto& card : vf::Player::GetInstance().deck.Library()) {
        ExpectPlays(card->audioClip, card->name);
    }
    for (const auto* kind : vf::Creatures::Instance().AllInOrder()) {
        // Some kinds may have no action list, so the pointer is tested before it is followed.
        if (kind->actions) {
            for (const auto& action : kind->actions->listActions()) {
                ExpectPlays(action->audioClip, kind->name + ": " + action->name);
            }
        }
    }
    EXPECT_TRUE(silent.empty()) << ::testing::PrintToString(silent);
}

TEST_F(SoundNamesTest, EveryFamilyPlayedAtRandomHasItsClips) {
    auto& noise = vf::NoiseMaker::Instance();
    const auto before = t.audio->Started();
    noise.PlayWalkingSound();
    noise.PlayMonsterWalkingSound();
    noise.PlayRandomMagicSound();
    noise.PlayRandomPlayerReactionSound();
    noise.PlayRandomMonsterReactionSound();
    noise.PlayBreakingSound("bonepile");
    for (const auto& tile : vf::TileCatalogue::BreakableTiles()) {
        // Counting anew for each tile lets a failure name the tile, which the total below cannot
        // do.
        const auto started = t.audio->Started();
        noise.PlayBreakingSound(tile);
        EXPECT_EQ(t.audio->Started(), started + 1) << tile;
    }
    // Six calls precede the loop, five for the families and one for the bone pile, and each
    // breakable tile adds one. With 10 tiles the total would have to be 16.
    EXPECT_EQ(t.audio->Started() - before, 6 + vf::TileCatalogue::BreakableTiles().size());
    EXPECT_FALSE(LoggedWarnings());
}

TEST_F(SoundNamesTest, EveryFloorSongAndTheThemePlay) {
    auto& music = vf::MusicMaker::Instance();
    for (const auto& song : vf::GameManager::FloorSongs) {
        music.Play(song);
        // The check sits inside the loop because the next song replaces the recorded name.
        EXPECT_EQ(t.audio->music, song);
    }
    music.Play(vf::MusicMaker::Theme);
    // The literal is deliberate: comparing with the constant itself would not notice a changed
    // value.
    EXPECT_EQ(t.audio->music, "Theme");
    EXPECT_FALSE(LoggedWarnings());
}

}  // namespace
