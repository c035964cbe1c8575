// Every stored preference: its exact key, the value read while it is absent, and what a write
// leaves in the store.
#include "core/StoredPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/store/core/MemoryPreferenceStore.h"
#include "support/TestEngine.h"

namespace {

using vf::CharacterClass;
using vf::StoredPreferences;

// One preference seen from both sides: read and write go through StoredPreferences, while key and
// stored describe the raw entry in the store beneath it.
struct Row {
    std::string key;
    // What the game reads, written out as text.
    std::function<std::string(const StoredPreferences&)> read;
    // The text that read gives before anything is written.
    std::string absent;
    std::function<void(StoredPreferences&)> write;
    // The type held here also picks the check: an int is looked up with GetInt, a string with
    // GetString.
    std::variant<int, std::string> stored;
    std::string afterWrite;
};

// Flags become text so that they fit the same read signature as numbers and strings.
std::string Flag(bool value) {
    return value ? "yes" : "no";
}

// The keys are spelled out here instead of taken from the class, so a renamed key fails the test.
// Values already stored under the old name would no longer be found.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    // The position is the index that IsClassUnlocked takes, so the order matters. It isn't the
    // CharacterClass value: Viking is 0 here but 1 among the heroes below, and Crusader and Royal
    // have no unlock key. The spelling in IsSorcerorUnlocked is part of the key.
    const char* unlocks[] = {"IsVikingUnlocked",     "IsSorcerorUnlocked", "IsBishopUnlocked",
                             "IsSoothsayerUnlocked", "IsHoodlumUnlocked",  "IsNomadUnlocked"};
    for (std::size_t i = 0; i < 6; ++i) {
        rows.push_back({unlocks[i], [i](auto& p) { return Flag(p.IsClassUnlocked(i)); }, "no",
                        [i](auto& p) { p.SetClassUnlocked(i); }, 1, "yes"});
    }
    // In the order of the CharacterClass values, as the loop casts its index to the enum. It needs
    // CharacterClassCount names, or heroes[i] would read past the end.
    const char* heroes[] = {"Crusader",   "Viking",  "Sorcerer", "Bishop",
                            "Soothsayer", "Hoodlum", "Nomad",    "Royal"};
    for (int i = 0; i < vf::CharacterClassCount; ++i) {
        // The lambdas capture c by value because they run after this function has returned.
        const auto c = static_cast<CharacterClass>(i);
        rows.push_back({std::string("WonAs") + heroes[i],
                        [c](auto& p) { return Flag(p.HasWonAs(c)); }, "no",
                        [c](auto& p) { p.SetWonAs(c); }, 1, "yes"});
        rows.push_back({std::string(heroes[i]) + "Glory",
                        [c](auto& p) { return std::to_string(p.GloryOf(c)); }, "0",
                        [c](auto& p) { p.SetGloryOf(c, 2); }, 2, "2"});
    }
    rows.push_back({"pastRunList", [](auto& p) { return p.PastRunList(); }, "",
                    [](auto& p) { p.SetPastRunList("<runs/>"); }, "<runs/>", "<runs/>"});
    rows.push_back({"pastRunsByScore", [](auto& p) { return p.PastRunsByScore(); }, "",
                    [](auto& p) { p.SetPastRunsByScore("<best/>"); }, "<best/>", "<best/>"});
    rows.push_back({"DeviceID", [](auto& p) { return p.DeviceId(); }, "",
                    [](auto& p) { p.SetDeviceId("00ff00ff"); }, "00ff00ff", "00ff00ff"});
    rows.push_back({"RunID", [](auto& p) { return p.RunId(); }, "",
                    [](auto& p) { p.SetRunId("12345678"); }, "12345678", "12345678"});
    // PlayerName can report that no name is stored; value_or turns that case into text the row can
    // compare.
    rows.push_back({"playername", [](auto& p) { return p.PlayerName().value_or("(none)"); },
                    "(none)", [](auto& p) { p.SetPlayerName(""); }, "", ""});
    rows.push_back({"isMuted", [](auto& p) { return Flag(p.IsSoundMuted()); }, "no",
                    [](auto& p) { p.SetSoundMuted(true); }, 1, "yes"});
    rows.push_back({"isMusicMuted", [](auto& p) { return Flag(p.IsMusicMuted()); }, "no",
                    [](auto& p) { p.SetMusicMuted(true); }, 1, "yes"});
    rows.push_back({"HasShownRateGameDialog",
                    [](auto& p) { return Flag(p.HasShownRateGameDialog()); }, "no",
                    [](auto& p) { p.SetHasShownRateGameDialog(); }, 1, "yes"});
    // Unlike the other flags, this one is stored as the string "true", not as the number 1.
    rows.push_back({"hasPlayedTutorial", [](auto& p) { return Flag(p.HasPlayedTutorial()); }, "no",
                    [](auto& p) { p.SetHasPlayedTutorial(); }, "true", "yes"});
    // Stored as the enum's number, which is 1 for Large.
    rows.push_back({"textSize",
                    [](auto& p) { return std::to_string(static_cast<int>(p.GetTextSize())); }, "0",
                    [](auto& p) { p.SetTextSize(vf::TextSize::Large); }, 1, "1"});
    return rows;
}

TEST(StoredPreferencesTest, EveryKeyReadsItsDefaultWhileAbsentAndIsWrittenUnderItsName) {
    for (const auto& row : Rows()) {
        // A new store per row, so the first read really meets an absent key and no row sees
        // another's writes.
        engine::MemoryPreferenceStore store;
        StoredPreferences preferences(store);
        EXPECT_EQ(row.read(preferences), row.absent) << row.key;
        row.write(preferences);
        ASSERT_TRUE(store.HasKey(row.key)) << row.key;
        if (const int* number = std::get_if<int>(&row.stored)) {
            // No row stores -99, nor "?" below, so a lookup that falls back to its default fails
            // the comparison.
            EXPECT_EQ(store.GetInt(row.key, -99), *number) << row.key;
        } else {
            EXPECT_EQ(store.GetString(row.key, "?"), std::get<std::string>(row.stored)) << row.key;
        }
        EXPECT_EQ(row.read(preferences), row.afterWrite) << row.key;
    }
}

TEST(StoredPreferencesTest, MuteChoicesAreStoredAsZeroOrOne) {
    engine::MemoryPreferenceStore store;
    StoredPreferences preferences(store);
    preferences.SetSoundMuted(true);
    preferences.SetSoundMuted(false);
    preferences.SetMusicMuted(false);
    // Unmuting writes a 0 and doesn't remove the key, otherwise the default -1 would come back.
    // That holds for music too, which was never muted before.
    EXPECT_EQ(store.GetInt("isMuted", -1), 0);
    EXPECT_EQ(store.GetInt("isMusicMuted", -1), 0);
    // Only a stored 1 mutes.
    store.SetInt("isMuted", 2);
    EXPECT_FALSE(preferences.IsSoundMuted());
}

TEST(StoredPreferencesTest, OutOfRangeClassesAndStrangeTextSizesFallBackQuietly) {
    engine::MemoryPreferenceStore store;
    StoredPreferences preferences(store);
    // Valid classes run from 0 to CharacterClassCount - 1, so 12 names none. Setters given such a
    // value must not crash, and the getters then answer as if nothing had been stored.
    const auto nobody = static_cast<CharacterClass>(12);
    preferences.SetWonAs(nobody);
    preferences.SetGloryOf(nobody, 3);
    // The unlock indices are 0 to 5, so 6 is the first one past the end.
    preferences.SetClassUnlocked(6);
    EXPECT_FALSE(preferences.HasWonAs(nobody));
    EXPECT_EQ(preferences.GloryOf(nobody), 0);
    EXPECT_FALSE(preferences.IsClassUnlocked(6));
    // A number that is no text size reads as Normal instead of being cast to the enum unchecked.
    store.SetInt("textSize", 7);
    EXPECT_EQ(preferences.GetTextSize(), vf::TextSize::Normal);
}

TEST(StoredPreferencesTest, TheStoredTextSizeScalesTheEnginesText) {
    testing_support::TestEngine t;
    vf::ApplyStoredTextSize(*t.engine);
    EXPECT_EQ(t.engine->TextScale(), 1.0f);
    // A temporary is enough, since the value goes into the engine's own store, where the next
    // ApplyStoredTextSize finds it.
    StoredPreferences(t.engine->Preferences()).SetTextSize(vf::TextSize::Large);
    vf::ApplyStoredTextSize(*t.engine);
    EXPECT_GT(t.engine->TextScale(), 1.0f);
}

}  // namespace
