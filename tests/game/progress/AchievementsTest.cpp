/*
 * Checks how character classes are unlocked and how victories raise the glory level, both kept as
 * integers in the preference store. Achievements reads its flags once, when its instance is first
 * asked for, so a test must fill the store before that call. GloryTracker works on the stored keys
 * and, when the last missing class wins, unlocks the Royal through Achievements, which queues the
 * message for the dialog.
 */
#include "progress/Achievements.h"

#include <gtest/gtest.h>

#include "progress/GloryTracker.h"
#include "support/TestWorld.h"

namespace {

using vf::Achievements;
using vf::CharacterClass;
using vf::GloryLevel;
using vf::GloryTracker;

// A new TestWorld per test gives an empty store and an Achievements instance not yet created,
// which the tests of first-time reading depend on.
class AchievementsTest : public ::testing::Test {
  protected:
    engine::PreferenceStore& Store() { return env.engine->Preferences(); }
    // Takes the messages out as it reads them, until an empty one marks the end. A second call
    // therefore finds nothing unless something was unlocked in between.
    std::vector<std::string> Drain() {
        std::vector<std::string> messages;
        for (auto m = Achievements::Instance().NextUnlockMessage(); !m.empty();
             m = Achievements::Instance().NextUnlockMessage()) {
            messages.push_back(m);
        }
        return messages;
    }

    testing_support::TestWorld env;
};

TEST_F(AchievementsTest, FreshInstallOffersOnlyTheCrusader) {
    for (int value = 0; value < vf::CharacterClassCount; ++value) {
        const auto c = static_cast<CharacterClass>(value);
        EXPECT_EQ(Achievements::Instance().IsUnlocked(c), c == CharacterClass::Crusader) << value;
        EXPECT_EQ(GloryTracker::GetGloryLevelFor(c), GloryLevel::Normal);
    }
    // A number outside the enumeration is answered with locked rather than being an error.
    EXPECT_FALSE(Achievements::Instance().IsUnlocked(static_cast<CharacterClass>(9)));
}

TEST_F(AchievementsTest, UnlockFlagsAreReadOnceAtCreation) {
    // The key's spelling differs from the enumerator's. It is the name under which the flag is
    // saved, so correcting it would lose existing unlocks.
    Store().SetInt("IsSorcerorUnlocked", 1);
    Store().SetInt("IsNomadUnlocked", 2);
    auto& achievements = Achievements::Instance();
    EXPECT_TRUE(achievements.IsUnlocked(CharacterClass::Sorcerer));
    EXPECT_FALSE(achievements.IsUnlocked(CharacterClass::Nomad)) << "only 1 means unlocked";
    // Written after the instance was created, so it goes unseen there.
    Store().SetInt("IsBishopUnlocked", 1);
    EXPECT_FALSE(achievements.IsUnlocked(CharacterClass::Bishop));
}

TEST_F(AchievementsTest, DoUnlockStoresTheKeyAndAnnouncesOnce) {
    auto& achievements = Achievements::Instance();
    achievements.DoUnlock(CharacterClass::Sorcerer);
    // The second unlock finds the class already open and must not queue another message.
    achievements.DoUnlock(CharacterClass::Sorcerer);
    EXPECT_EQ(Store().GetInt("IsSorcerorUnlocked"), 1);
    EXPECT_TRUE(achievements.IsUnlocked(CharacterClass::Sorcerer));
    EXPECT_EQ(Drain(), std::vector<std::string>{"THE SORCERER"});
}

TEST_F(AchievementsTest, UnlocksAreAnnouncedMostRecentFirstOneDialogEach) {
    auto& achievements = Achievements::Instance();
    achievements.DoUnlock(CharacterClass::Viking);
    achievements.DoUnlock(CharacterClass::Hoodlum);
    std::vector<std::string> shown;
    // The handler takes one message per request, as a dialog would. Messages come off newest
    // first, so Hoodlum, unlocked last, is shown before Viking.
    achievements.unlockDialogRequested.Subscribe(
        [&] { shown.push_back(Achievements::Instance().NextUnlockMessage()); });
    // More frames than messages, which shows that no further dialog is requested once both are
    // taken.
    for (int frame = 0; frame < 5; ++frame) {
        achievements.CheckClassUnlocked();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"THE HOODLUM", "THE VIKING"}));
    EXPECT_EQ(achievements.NextUnlockMessage(), "");
}

// A win flag without a glory key stands for one win at the normal level and so opens level One.
// Once the glory key exists, its value decides.
TEST_F(AchievementsTest, OldWinWithoutGloryKeyAnswersGloryOne) {
    Store().SetInt("WonAsViking", 1);
    EXPECT_EQ(GloryTracker::GetGloryLevelFor(CharacterClass::Viking), GloryLevel::One);
    Store().SetInt("VikingGlory", 2);
    EXPECT_EQ(GloryTracker::GetGloryLevelFor(CharacterClass::Viking), GloryLevel::Two);
}

TEST_F(AchievementsTest, LastMissingWinUnlocksTheRoyalOnce) {
    // Six classes have won; only the Nomad's win is missing, and the Royal's own win is not
    // required.
    for (const char* key : {"WonAsCrusader", "WonAsViking", "WonAsSorcerer", "WonAsBishop",
                            "WonAsSoothsayer", "WonAsHoodlum"}) {
        Store().SetInt(key, 1);
    }
    EXPECT_FALSE(Achievements::Instance().IsUnlocked(CharacterClass::Royal));
    EXPECT_TRUE(GloryTracker::RecordVictory(CharacterClass::Nomad, GloryLevel::Normal));
    EXPECT_EQ(Store().GetInt("WonAsNomad"), 1);
    EXPECT_EQ(Store().GetInt("NomadGlory"), 1);
    EXPECT_TRUE(Achievements::Instance().IsUnlocked(CharacterClass::Royal));
    // Counts as a win at the newly opened level and raises the glory to 2, but the Royal is
    // already open and is not announced again.
    EXPECT_TRUE(GloryTracker::RecordVictory(CharacterClass::Nomad, GloryLevel::One));
    EXPECT_EQ(Store().GetInt("NomadGlory"), 2);
    EXPECT_EQ(Drain(), std::vector<std::string>{"THE ROYAL"});
}

TEST_F(AchievementsTest, VictoriesOnlyCountAtTheHighestOpenLevel) {
    // The stored number is the highest open level. With 2 stored, a run at One leaves it alone and
    // a run at Two makes it 3; at 3 there is nothing higher to open.
    const struct {
        int stored;
        GloryLevel runLevel;
        bool recorded;
        int storedAfter;
    } cases[] = {
        {0, GloryLevel::Normal, true, 1},
        {2, GloryLevel::One, false, 2},
        {2, GloryLevel::Two, true, 3},
        {3, GloryLevel::Final, false, 3},
    };
    for (const auto& c : cases) {
        // Removes the win flag of the previous row, since its presence afterwards is what shows
        // whether this row was recorded.
        Store().DeleteKey("WonAsBishop");
        Store().SetInt("BishopGlory", c.stored);
        EXPECT_EQ(GloryTracker::RecordVictory(CharacterClass::Bishop, c.runLevel), c.recorded);
        EXPECT_EQ(Store().GetInt("BishopGlory"), c.storedAfter);
        EXPECT_EQ(Store().HasKey("WonAsBishop"), c.recorded);
    }
}

TEST_F(AchievementsTest, UnlockRequirementTexts) {
    EXPECT_EQ(Achievements::GetUnlockRequirements(CharacterClass::Viking),
              "Reach floor 5 as any other class");
    EXPECT_EQ(Achievements::GetUnlockRequirements(CharacterClass::Royal),
              "Defeat the final boss with all the other classes");
    EXPECT_EQ(Achievements::GetUnlockRequirements(CharacterClass::Crusader), "");
    // An unknown class gives the same empty text as the Crusader, who is open from the start.
    EXPECT_EQ(Achievements::GetUnlockRequirements(static_cast<CharacterClass>(12)), "");
}

}  // namespace
