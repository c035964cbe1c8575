/*
 * Checks the record kept of a finished run: its score, its texts, its XML form and the two stored
 * lists, one by date and one by score. Saving a run reads both lists from the preference store,
 * adds the run, trims them to the maximum and writes them back. The tests enter through Save or by
 * writing raw text under the list keys, which is how older or damaged stores are imitated. The
 * last test covers the glory levels opened by victories.
 */
#include "progress/PastRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Player.h"
#include "core/RunRules.h"
#include "core/Tracker.h"
#include "progress/GloryTracker.h"
#include "support/TestWorld.h"

namespace {

using vf::PastRun;

// Each test gets its own world, so the lists start out empty.
struct PastRunTest : ::testing::Test {
    testing_support::TestWorld test;

    engine::PreferenceStore& Store() { return test.engine->Preferences(); }
    // A record with only the numbers the lists order by.
    static PastRun RunScoring(int score, std::string deathText = "") {
        PastRun run;
        run.score = score;
        run.deathText = std::move(deathText);
        return run;
    }
};

TEST_F(PastRunTest, ScoresAtEachGloryLevel) {
    // Gold counts as it is, a floor 10, an encounter 16, plus a fixed 26, or 526 for a win. The
    // sum is multiplied by 1, 2, 3 or 5 for glory levels 0 to 3, so 150 becomes 300, 450 and 750.
    // The last row is 10 + 26.
    const struct {
        int gold, floor, encounters;
        bool won;
        int glory;
        int score;
    } cases[] = {
        {30, 3, 4, false, 0, 150},  // 30 + 30 + 64 + 26
        {30, 3, 4, false, 1, 300}, {30, 3, 4, false, 2, 450},
        {30, 3, 4, false, 3, 750}, {0, 10, 9, true, 3, 3850},  // (0 + 100 + 144 + 526) * 5
        {0, 1, 0, false, 0, 36},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PastRun::Score(c.gold, c.floor, c.encounters, c.won, c.glory), c.score)
            << "gold " << c.gold << " floor " << c.floor << " glory " << c.glory;
    }
}

TEST_F(PastRunTest, DeckAndAltarSummaries) {
    const struct {
        std::vector<std::string> cards;
        std::string summary;
    } decks[] = {
        {{"Strike", "Defend", "Strike"}, " - Defend\n - Strike x 2\n"},
        {{}, ""},
        {{"Zap", "Axe", "Zap", "Zap", "Bow"}, " - Axe\n - Bow\n - Zap x 3\n"},
    };
    for (const auto& d : decks) {
        EXPECT_EQ(PastRun::DeckSummary(d.cards), d.summary);
    }
    // Altar lines start with their newline instead of ending with it, and having no altars gets a
    // word of its own, unlike an empty deck.
    EXPECT_EQ(PastRun::AltarSummary({}), "\nAltars:\nNone!");
    EXPECT_EQ(PastRun::AltarSummary({"Altar of Fire", "Altar of Ice"}),
              "\nAltars:\n - Altar of Fire\n - Altar of Ice");
}

TEST_F(PastRunTest, ALostRunIsFilledFromThePlayerAndTheTracker) {
    auto& run = vf::RunRules::Run();
    run.characterClass = vf::CharacterClass::Bishop;
    run.characterAvatar = 1;
    run.currentGloryLevel = vf::GloryLevel::Two;
    // The reset comes before the reference is taken and the values are set, so they land in the
    // player that the record is made from.
    vf::Player::ResetInstance();
    auto& player = vf::Player::GetInstance();
    player.gold = 30;
    player.worshippedAltarNames = {"Altar of Greed"};
    vf::Tracker::GetInstance().Encounters = 4;
    vf::Tracker::GetInstance().TilesWalked = 77;

    // The argument is a floor index counted from zero: 2 is recorded, scored and named in the text
    // as floor 3.
    const auto record = PastRun::RecordLostRun(2);
    EXPECT_FALSE(record.didWin);
    EXPECT_EQ(record.characterClass, 3);
    EXPECT_EQ(record.avatar, 1);
    EXPECT_EQ(record.floor, 3);
    EXPECT_EQ(record.encounters, 4);
    EXPECT_EQ(record.tilesWalked, 77);
    // 30 gold, 30 for floor 3, 64 for four encounters and 26 make 150, times 3 at glory level Two.
    // The result is also written to the player.
    EXPECT_EQ(record.score, 450);
    EXPECT_EQ(player.score, 450);
    EXPECT_EQ(record.gloryLevel, 2);
    EXPECT_TRUE(record.wasUploaded);
    EXPECT_EQ(record.altars, "\nAltars:\n - Altar of Greed");
    EXPECT_NE(record.cards.find(" - "), std::string::npos) << "the starting deck is listed";
    // "<word> <adjective> on floor 3"
    const auto& text = record.deathText;
    // The suffix has 11 characters; on a shorter text the subtraction below would wrap around.
    ASSERT_GE(text.size(), 11u);
    EXPECT_EQ(text.substr(text.size() - 11), " on floor 3");
    bool known = false;
    // The words are not fixed for a run, so the text is compared with each pair the two lists can
    // form.
    for (const auto& word : PastRun::deathWords) {
        for (const auto& adjective : PastRun::deathAdjectives) {
            known = known || text == word + " " + adjective + " on floor 3";
        }
    }
    EXPECT_TRUE(known) << text;
    ASSERT_TRUE(PastRun::MostRecent());
    // Recording also saves: the same record is the most recent one and the sole entry in the list
    // by date.
    EXPECT_EQ(*PastRun::MostRecent(), record);
    EXPECT_EQ(PastRun::LoadAllByDate(), std::vector{record});
}

TEST_F(PastRunTest, TheXmlFormRoundTripsAndReadsLeniently) {
    PastRun run = RunScoring(150, "Withered heartlessly on floor 4");
    run.cards = " - Defend\n - Strike x 2\n";
    run.altars = "\nAltars:\nNone!";
    run.didWin = true;
    run.gloryLevel = 2;
    const auto text = PastRun::SerializeToString(run);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
              std::string::npos);
    // The order of the elements is part of the written form, although reading accepts them in any
    // order.
    EXPECT_LT(text.find("<didWin>true</didWin>"), text.find("<characterClass>"));
    EXPECT_LT(text.find("<deathText>"), text.find("<wasUploaded>"));
    EXPECT_EQ(PastRun::DeserializeSingleRunFromString(text), run);
    // A text of nothing but spaces must come back unchanged, so the reader may not trim values.
    const std::vector<PastRun> list{run, RunScoring(3, "  ")};
    EXPECT_EQ(PastRun::DeserializeFromString(PastRun::SerializeToString(list)), list);

    // Any order, missing and unknown elements, a declaration in another encoding.
    const auto lenient = PastRun::DeserializeFromString(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfPastRun>\n  <PastRun>"
        "<score>12</score><mystery>x</mystery>\n<didWin>true</didWin></PastRun>"
        "<PastRun/></ArrayOfPastRun>");
    ASSERT_TRUE(lenient);
    ASSERT_EQ(lenient->size(), 2u);
    EXPECT_EQ((*lenient)[0].score, 12);
    EXPECT_TRUE((*lenient)[0].didWin);
    // An empty element is a valid run with default values; it is neither skipped nor an error.
    EXPECT_EQ((*lenient)[1], PastRun{});

    // A lone run is not accepted where a list is expected, nor, below, a list where a run is
    // expected. Both readers look at the root element and return no value on failure.
    for (const char* bad : {"", "not xml", "<PastRun><score>1</score></PastRun>", "<Array"}) {
        EXPECT_FALSE(PastRun::DeserializeFromString(bad)) << bad;
    }
    EXPECT_FALSE(PastRun::DeserializeSingleRunFromString("<ArrayOfPastRun/>"));
}

TEST_F(PastRunTest, TheHundredAndFirstRunInBothLists) {
    // A hundred runs scoring 1000..1099, newest last.
    for (int i = 0; i < 100; ++i) {
        RunScoring(1000 + i, "run " + std::to_string(i)).Save();
    }
    // The 101st run is newest but scores lowest, so the two lists drop different runs: by date
    // "run 0" goes, by score this one does.
    RunScoring(5, "the low one").Save();
    const auto byDate = PastRun::LoadAllByDate();
    ASSERT_EQ(byDate.size(), PastRun::MaxPastRuns);
    EXPECT_EQ(byDate.front().deathText, "the low one");
    EXPECT_EQ(byDate.back().deathText, "run 1") << "the oldest fell off";
    const auto byScore = PastRun::LoadAllByScore();
    ASSERT_EQ(byScore.size(), PastRun::MaxPastRuns);
    EXPECT_EQ(byScore.front().score, 1099);
    EXPECT_EQ(byScore.back().score, 1000);
    for (const auto& run : byScore) {
        EXPECT_NE(run.deathText, "the low one") << "the lowest score fell off";
    }

    RunScoring(2000, "the best").Save();
    EXPECT_EQ(PastRun::LoadAllByScore().front().deathText, "the best");
    // The best run pushes out 1000, the lowest score still listed, so the end of the list moves up
    // to 1001.
    EXPECT_EQ(PastRun::LoadAllByScore().back().score, 1001);
}

TEST_F(PastRunTest, EqualScoresKeepTheirOrder) {
    std::vector<PastRun> runs{RunScoring(5, "a"), RunScoring(9, "b"), RunScoring(5, "c")};
    // The sort has to be stable: a and c both score 5, and a stays ahead of c because it came
    // first.
    PastRun::SortByScore(runs);
    EXPECT_EQ(runs[0].deathText, "b");
    EXPECT_EQ(runs[1].deathText, "a");
    EXPECT_EQ(runs[2].deathText, "c");
    // A list below the maximum passes through untouched.
    EXPECT_EQ(PastRun::trimToMaxEntries(runs).size(), 3u);
}

TEST_F(PastRunTest, AnOldStoreWithOnlyTheListByDateGainsAListByScore) {
    Store().SetString(PastRun::ByDateKey, PastRun::SerializeToString(
                                              {RunScoring(10, "old a"), RunScoring(30, "old b")}));
    // No list by score is stored yet, so it is derived from the list by date and sorted: 30 before
    // 10.
    EXPECT_EQ(PastRun::LoadAllByScore().front().deathText, "old b");
    // The order inside Save matters here. If the missing list were derived after the new run had
    // joined the list by date, the new run would be added twice.
    RunScoring(20, "new").Save();
    // Reads the store directly, to prove that the derived list was written and not just worked out
    // again on loading.
    const auto text = Store().GetString(PastRun::ByScoreKey);
    const auto byScore = PastRun::DeserializeFromString(text);
    ASSERT_TRUE(byScore);
    ASSERT_EQ(byScore->size(), 3u) << "the old runs and the new one, none twice";
    EXPECT_EQ((*byScore)[0].deathText, "old b");
    EXPECT_EQ((*byScore)[1].deathText, "new");
    EXPECT_EQ((*byScore)[2].deathText, "old a");
    EXPECT_EQ(PastRun::LoadAllByDate().front().deathText, "new");
}

TEST_F(PastRunTest, AnUnreadableListIsKeptAsideAndANewOneStarted) {
    // Breaks off in the middle of an element, like a write that was cut short.
    const std::string broken = "<ArrayOfPastRun><PastRun><score>1";
    Store().SetString(PastRun::ByDateKey, broken);
    // Nothing has read the list yet; the damage is noticed only when Save loads it.
    EXPECT_FALSE(PastRun::OlderRunsUnreadable());
    RunScoring(40, "after").Save();
    EXPECT_TRUE(PastRun::OlderRunsUnreadable());
    // The raw text is moved to a numbered key before the new list takes its place, so the old runs
    // can still be recovered.
    EXPECT_EQ(Store().GetString("pastRunList.unreadable.1"), broken);
    EXPECT_EQ(PastRun::LoadAllByDate().size(), 1u);

    // A second broken list never overwrites the first one kept.
    Store().SetString(PastRun::ByDateKey, "also broken");
    // Loading alone also sets the text aside, under the next free number.
    EXPECT_TRUE(PastRun::LoadAllByDate().empty());
    EXPECT_EQ(Store().GetString("pastRunList.unreadable.1"), broken);
    EXPECT_EQ(Store().GetString("pastRunList.unreadable.2"), "also broken");
}

TEST_F(PastRunTest, RecordingVictories) {
    using vf::CharacterClass;
    using vf::GloryLevel;
    // A win counts only when played at the open level, and then opens the next one. A win below it
    // changes nothing, and Final has no level after it.
    const struct {
        GloryLevel open;
        GloryLevel played;
        bool recorded;
        GloryLevel after;
    } cases[] = {
        {GloryLevel::Normal, GloryLevel::Normal, true, GloryLevel::One},
        {GloryLevel::One, GloryLevel::One, true, GloryLevel::Two},
        {GloryLevel::Two, GloryLevel::Two, true, GloryLevel::Final},
        {GloryLevel::One, GloryLevel::Normal, false, GloryLevel::One},
        {GloryLevel::Final, GloryLevel::Final, false, GloryLevel::Final},
    };
    for (const auto& c : cases) {
        // Clears the win flag an earlier row may have left, so that each row starts from its own
        // open level alone.
        Store().DeleteKey("WonAsViking");
        vf::GloryTracker::SetGloryLevelFor(CharacterClass::Viking, c.open);
        EXPECT_EQ(vf::GloryTracker::RecordVictory(CharacterClass::Viking, c.played), c.recorded);
        EXPECT_EQ(vf::GloryTracker::GetGloryLevelFor(CharacterClass::Viking), c.after);
    }
}

}  // namespace
