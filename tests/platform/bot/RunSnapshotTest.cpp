// The record the bot compares across a save and a continue: any change to what the save file
// keeps shows as the first differing line.
#include "platform/bot/RunSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Altars.h"
#include "content/Player.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "run/SaveGame.h"
#include "support/TestWorld.h"

namespace {

using vf::GridPos;

// A run of one floor with a group of two bats and two doors, a player and the altars.
struct SmallRun {
    SmallRun() {
        auto floor = std::make_shared<vf::Floor>();
        // The count equals a square with sides of twice MaxBound.
        floor->GridEntries.resize(static_cast<std::size_t>(4 * floor->MaxBound * floor->MaxBound));
        for (const GridPos cell : {GridPos{1, 1}, GridPos{2, 1}}) {
            auto bat = std::make_shared<vf::Encounter>("Bat", cell);
            bat->encounterSet = group;
            group->Set(cell, bat);
            floor->Encounters->Set(cell, bat);
        }
        // The doors go in as (3,3), then (4,4); the case about their order starts from this.
        floor->Doors->Set({3, 3}, vf::Door{});
        floor->Doors->Set({4, 4}, vf::Door{});
        save.Floors.push_back(floor);
        save.PlayerState = std::make_shared<vf::Player>();
        save.TrackerState = std::make_shared<vf::Tracker>();
        save.AltarsState = std::make_shared<vf::Altars>();
        // The floor points to the registry's own altar object rather than to an equal copy, and
        // the snapshot records that sharing.
        floor->altar = save.AltarsState->ByName().front();
    }
    vf::Floor& Floor() { return *save.Floors.front(); }

    testing_support::TestWorld world;
    std::shared_ptr<vf::EncounterSet> group = std::make_shared<vf::EncounterSet>();
    vf::SaveGame save;
};

// One case of the table: a single change to the run, with a name that becomes part of the test's
// name.
struct Change {
    const char* name;
    std::function<void(SmallRun&)> make;
    // A part of the report that shows where the records part.
    const char* reported;
};

class RunSnapshotTest : public ::testing::TestWithParam<Change> {};

// Two snapshots of the untouched run must agree first, so that a difference found later comes from
// the change. The saved snapshot is passed first and the changed one second, which is the side
// that the reports call "loaded".
TEST_P(RunSnapshotTest, TheFirstDifferenceIsReported) {
    SmallRun run;
    const auto saved = vf::bot::RunSnapshot::Of(run.save);
    ASSERT_EQ(vf::bot::FirstDifference(saved, vf::bot::RunSnapshot::Of(run.save)), std::nullopt);
    GetParam().make(run);
    const auto difference = vf::bot::FirstDifference(saved, vf::bot::RunSnapshot::Of(run.save));
    ASSERT_TRUE(difference.has_value());
    EXPECT_NE(difference->find(GetParam().reported), std::string::npos) << *difference;
}

// Some cases change nothing a player would see. Drawing one number moves only a generator's state,
// and the copied altar equals the old one in its fields but is another object. The changed altar
// description appears in none of the compared lines, so only the comparison of the encoded records
// reports it.
const Change Changes[] = {
    {"AGroupSplitInTwo",
     [](SmallRun& r) {
         auto alone = std::make_shared<vf::EncounterSet>();
         // The bat is held here before its group lets go of it. Both bats keep their floor cells,
         // so the first line to differ is the member list of the bat at (1,1), which now names
         // that bat alone.
         const auto bat = *r.Floor().Encounters->Find({2, 1});
         r.group->Remove({2, 1});
         bat->encounterSet = alone;
         alone->Set({2, 1}, bat);
     },
     "loaded \"floor 0 monster (1,1) members (1,1)=floor\""},
    {"AGroupListingAStranger",
     [](SmallRun& r) {
         // The group now lists the bat of (2,1) under (1,1) as well. That is not the monster the
         // floor has at (1,1), so the member shows as "other" instead of "floor".
         r.group->Set({1, 1}, *r.Floor().Encounters->Find({2, 1}));
     },
     "=other"},
    {"DoorsInAnotherOrder",
     [](SmallRun& r) {
         // Door (3,3) leaves and returns only after (5,5) was added, so the doors differ both in
         // the new cell and in the order they were set.
         r.Floor().Doors->Remove({3, 3});
         r.Floor().Doors->Set({5, 5}, vf::Door{});
         r.Floor().Doors->Set({3, 3}, vf::Door{});
     },
     "door (5,5)"},
    {"TheDeckGeneratorMovedOn", [](SmallRun& r) { r.save.PlayerState->deck.rng.NextU64(); },
     "deck class"},
    {"TheAltarGeneratorMovedOn", [](SmallRun& r) { r.save.AltarsState->rnd().NextU64(); },
     "altars rnd"},
    {"ACardMoreInTheDeck", [](SmallRun& r) { r.save.PlayerState->deck.AddToDeck("Sword"); },
     "loaded \"deck card Sword"},
    {"ACardLeftTheLibrary",
     [](SmallRun& r) { r.save.PlayerState->deck.DestroyFromLibrary("Pebble"); }, "Pebble"},
    {"AnAltarWorshipped",
     [](SmallRun& r) { r.save.AltarsState->ByName().back()->hasBeenWorshipped = true; },
     "worshipped 0"},
    {"TheFloorSharesNoLongerTheRegistrysAltar",
     [](SmallRun& r) { r.Floor().altar = std::make_shared<vf::Altar>(*r.Floor().altar); },
     "altar shared with the registry 1"},
    {"OnlyWhatTheFileKeepsBeyondTheLines",
     [](SmallRun& r) { r.save.AltarsState->ByName().front()->altarDescription = "changed"; },
     "the encoded records differ"},
};

INSTANTIATE_TEST_SUITE_P(Changes, RunSnapshotTest, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
