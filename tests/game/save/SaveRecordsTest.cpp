// The run record through the save file's graph and cipher and back.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "SaveSamples.h"
#include "content/Altars.h"
#include "content/LoseBlockEffect.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"
#include "content/actions/GrowingWeapon.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"
#include "run/save/SaveCodec.h"
#include "run/save/SaveGraphReader.h"
#include "run/save/SaveGraphWriter.h"
#include "support/TestWorld.h"

namespace {

using vf::save::DecodeSave;
using vf::save::EncodeSave;
using vf::save::SaveKeys;

class SaveRecordsTest : public ::testing::Test {
  protected:
    // Some play and a generated run come first, then floor 1 gets a buyable, a sign and an altar
    // at known cells that the tests can look up after loading.
    SaveRecordsTest() {
        testing_support::PlayALittle();
        save = builder.Generate(3);
        vf::Floor& floor = *save->Floors[1];
        floor.Buyables->Set({2, 3}, vf::PlayerCardNames::Investment);
        floor.Signs->Set({-4, 1}, "Beware of the rats");
        // This is the catalogue's own altar and not a copy, so the saved graph holds one altar
        // that is reached by two paths.
        floor.altar = vf::Altars::Instance().Find("Hellish Grave");
        floor.altar->x = 5;
        floor.altar->signX = 6;
    }

    // Takes the whole path from record to encrypted bytes and back. Each call decodes afresh, so
    // two results share no records with each other or with the original.
    std::shared_ptr<vf::SaveGame> RoundTrip() const {
        return DecodeSave(EncodeSave(*save, SaveKeys::Defaults()), SaveKeys::Defaults());
    }

    // Declared first because the builder below is constructed from its engine.
    testing_support::TestWorld env;
    testing_support::SavedRunBuilder builder{*env.engine};
    std::shared_ptr<vf::SaveGame> save;
};

// Lists the cells in the order ForEach visits them, so comparing two lists checks the walk order
// as well as the contents.
std::vector<vf::GridPos> Cells(const auto& map) {
    std::vector<vf::GridPos> cells;
    map.ForEach([&](vf::GridPos cell, const auto&) { cells.push_back(cell); });
    return cells;
}

TEST_F(SaveRecordsTest, EveryRecordKindComesBackAsItWasWritten) {
    const auto graph = vf::save::SaveGraphWriter::Write(*save);
    std::set<std::string> kinds;
    // The graph is a flat list of objects addressed by index. Entries that are not class records
    // are skipped.
    for (std::size_t i = 0; i < graph.Size(); ++i) {
        if (const auto* record = std::get_if<format::ClassRecord>(&graph.At({i}))) {
            kinds.insert(record->name);
        }
    }
    // This guards the sample itself: a kind that never reaches the graph would make the byte
    // comparison below say nothing about it.
    for (const char* kind : {"SaveGame",
                             "Floor",
                             "GridEntry",
                             "GridPos",
                             "EncounterMap",
                             "Encounter",
                             "EncounterSet",
                             "DoorMap",
                             "Door",
                             "TreasureMap",
                             "Treasure",
                             "TextMap",
                             "Altar",
                             "Altars",
                             "AltarsByName",
                             "Random",
                             "Tracker",
                             "Player",
                             "PlayerCards",
                             "BuffManager",
                             "EffectModifiers",
                             "PlayerCard",
                             "PlayerAction",
                             "GrowingWeapon",
                             "GrowingWeaponAllCopiesPerCombat",
                             "PlayerEffect"}) {
        EXPECT_TRUE(kinds.contains(std::string("Vellumfall.") + kind)) << kind;
    }
    // Written again, the loaded record gives the same bytes: every member read went back into
    // the field it came from.
    const auto first = format::NrbfWriter::Write(graph);
    const auto again = format::NrbfWriter::Write(vf::save::SaveGraphWriter::Write(*RoundTrip()));
    EXPECT_EQ(first, again);

    // Known values are checked as well, because a field that both the writer and the reader leave
    // out would still give equal bytes.
    const auto loaded = RoundTrip();
    ASSERT_EQ(loaded->Floors.size(), 3u);
    EXPECT_EQ(loaded->CurrentFloor, 2);
    EXPECT_EQ(loaded->PlayerState->gold, 123);
    EXPECT_EQ(loaded->TrackerState->TilesWalked, 321);
    EXPECT_EQ(loaded->Floors[1]->GridEntries, save->Floors[1]->GridEntries);
    EXPECT_EQ(*loaded->Floors[1]->Signs->Find({-4, 1}), "Beware of the rats");
    EXPECT_EQ(loaded->Floors[1]->altar->signX, 6);
}

// Shared objects must come back as one object and not as equal copies, so the checks here compare
// pointers. The move at the end shows why it matters: the floor's map and the group's map have to
// change together.
TEST_F(SaveRecordsTest, GroupsAndAltarsStaySharedAndMovingAMemberMovesItInBothMaps) {
    const auto loaded = RoundTrip();
    vf::Floor& floor = *loaded->Floors[0];
    std::shared_ptr<vf::Encounter> mover;
    vf::GridPos from;
    floor.Encounters->ForEach([&](vf::GridPos cell, const std::shared_ptr<vf::Encounter>& e) {
        const auto* inGroup = e->encounterSet->Find(cell);
        ASSERT_NE(inGroup, nullptr);
        // The group's entry has to be locked before use, so the group does not keep its members
        // alive; the floor's map holds the owning pointer.
        EXPECT_EQ(inGroup->lock(), e) << "the group holds the floor's own record";
        for (const auto& other : e->encounterSet->Members()) {
            EXPECT_EQ(other->encounterSet, e->encounterSet);
        }
        // Takes the first encounter whose group has more than one member, since a group of one
        // would not show that the group is shared.
        if (!mover && e->encounterSet->size() > 1) {
            mover = e;
            from = cell;
        }
    });
    ASSERT_TRUE(mover) << "floor 0 has a group of several";
    EXPECT_EQ(loaded->Floors[1]->altar, loaded->AltarsState->Find("Hellish Grave"));

    builder.level.Clear();
    // The level works on the loaded floor itself, so the move below can be checked in the floor's
    // own maps.
    builder.level.LoadFromFloorObject(floor, 0);
    // Starts out equal to from, so the assertion after the loop notices when no neighbour is free.
    vf::GridPos to = from;
    for (const vf::GridPos step : {vf::GridPos{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const vf::GridPos next = from + step;
        // A target cell must have no function of its own and no encounter standing on it.
        if (floor.At(next.x, next.y).Type == vf::FunctionalType::None &&
            !floor.Encounters->contains(next)) {
            to = next;
            break;
        }
    }
    ASSERT_NE(to, from);
    builder.level.MoveEncounter(*mover, from, to);
    EXPECT_EQ(*floor.Encounters->Find(to), mover);
    EXPECT_FALSE(floor.Encounters->contains(from));
    // The group's map is keyed by cell too, so a move that updated only the floor's map would
    // leave the group pointing at the old cell.
    EXPECT_EQ(mover->encounterSet->Find(to)->lock(), mover);
    EXPECT_FALSE(mover->encounterSet->contains(from));
}

TEST_F(SaveRecordsTest, MapsKeepTheirWalkOrder) {
    vf::DoorMap& doors = *save->Floors[2]->Doors;
    // Starts from a fresh map, so no slot left by the generated floor can affect the order.
    doors = vf::DoorMap{};
    for (const vf::GridPos cell : {vf::GridPos{1, 1}, {2, 2}, {3, 3}}) {
        doors.Set(cell, vf::Door{});
    }
    // Removing the first door frees its slot and the next insertion takes it. The walk is then
    // (9,-9), (2,2), (3,3), where a map rebuilt by plain appending could put (9,-9) last.
    doors.Remove({1, 1});
    doors.Set({9, -9}, vf::Door{true, false});  // takes the freed first place
    const auto loaded = RoundTrip();
    EXPECT_EQ(Cells(*loaded->Floors[2]->Doors),
              (std::vector<vf::GridPos>{{9, -9}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(loaded->Floors[2]->Doors->Find({9, -9})->open);
    // The generated maps are compared on all floors as well, not just the one arranged by hand.
    for (std::size_t i = 0; i < save->Floors.size(); ++i) {
        EXPECT_EQ(Cells(*loaded->Floors[i]->Encounters), Cells(*save->Floors[i]->Encounters));
        EXPECT_EQ(Cells(*loaded->Floors[i]->Treasures), Cells(*save->Floors[i]->Treasures));
    }
}

TEST_F(SaveRecordsTest, AContinuedRunDrawsWhatTheUninterruptedOneWould) {
    const auto loaded = RoundTrip();
    // References and not copies: each draw advances the generators that the shuffle and the altar
    // choice use afterwards.
    engine::Random& deck = save->PlayerState->deck.rng;
    engine::Random& loadedDeck = loaded->PlayerState->deck.rng;
    engine::Random& altars = save->AltarsState->rnd();
    engine::Random& loadedAltars = loaded->AltarsState->rnd();
    for (int draw = 0; draw < 100; ++draw) {
        // Asserted, because once two generators are out of step the later draws tell nothing new.
        ASSERT_EQ(loadedDeck.NextU64(), deck.NextU64()) << "deck draw " << draw;
        ASSERT_EQ(loadedAltars.Range(0, 1000), altars.Range(0, 1000)) << "altar draw " << draw;
    }
    // Both decks have made the same number of draws by now, so equal state must give an equal
    // order.
    save->PlayerState->deck.Shuffle(nullptr, true);
    loaded->PlayerState->deck.Shuffle(nullptr, true);
    std::vector<std::string> order, loadedOrder;
    for (const auto& card : save->PlayerState->deck.cards) {
        order.push_back(card->name);
    }
    for (const auto& card : loaded->PlayerState->deck.cards) {
        loadedOrder.push_back(card->name);
    }
    EXPECT_EQ(loadedOrder, order);
    // The choice of the next altar is compared last, after both altar generators have made the
    // same hundred draws.
    EXPECT_EQ(loaded->AltarsState->NextAltar()->altarName,
              save->AltarsState->NextAltar()->altarName);
}

TEST_F(SaveRecordsTest, RoutinesComeBackAsTheSameRules) {
    const auto loaded = RoundTrip();
    const vf::PlayerCards& deck = loaded->PlayerState->deck;
    ASSERT_EQ(deck.originalCards.size(), save->PlayerState->deck.originalCards.size());
    for (std::size_t i = 0; i < deck.originalCards.size(); ++i) {
        const auto& card = *deck.originalCards[i];
        const auto& original = *save->PlayerState->deck.originalCards[i];
        // Some cards have no action. They must agree on that before either action is dereferenced.
        ASSERT_EQ(card.action == nullptr, original.action == nullptr) << card.name;
        if (card.action) {
            const auto& action = *card.action;
            const auto& originalAction = *original.action;
            // Applied to a reference to a polymorphic object, typeid gives the class it really
            // has, so an action loaded as another kind is noticed.
            EXPECT_EQ(typeid(action), typeid(originalAction)) << card.name;
        }
        EXPECT_EQ(card.GetDescription(), original.GetDescription()) << card.name;
        if (const auto* weapon = dynamic_cast<const vf::GrowingWeapon*>(card.action.get())) {
            // The expected damage is 10; a weapon rebuilt without its growth of 8 would show 2.
            EXPECT_EQ(weapon->damage, 2 + 8) << "the grown damage is kept";
        }
    }
    EXPECT_FALSE(deck.InLibrary(vf::PlayerCardNames::Demon)) << "the run's own library";
    const auto& starts = loaded->PlayerState->TurnStartEffects;
    ASSERT_EQ(starts.size(), 1u);
    const auto* lose = dynamic_cast<const vf::LoseBlockEffect*>(starts[0].get());
    // The cast gives null for any other effect, so this checks the kind before the amount is read.
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->amount, 2);
    EXPECT_EQ(loaded->PlayerState->EffectModifiers, save->PlayerState->EffectModifiers);
}

// Forges the graph in memory and hands it straight to the reader, so neither the cipher nor the
// byte format can be what refuses it.
TEST_F(SaveRecordsTest, ARecordThatDoesNotFitIsRefusedByName) {
    auto graph = vf::save::SaveGraphWriter::Write(*save);
    for (std::size_t i = 0; i < graph.Size(); ++i) {
        auto* record = std::get_if<format::ClassRecord>(&graph.At({i}));
        if (record && record->name == "Vellumfall.Altar") {
            for (auto& member : record->members) {
                // The routine is stored by name. Replacing it with a name that belongs to no altar
                // leaves the record well formed but impossible to resolve.
                if (member.name == "execute") {
                    member.value = std::string("No Such Altar");
                }
            }
        }
    }
    try {
        vf::save::SaveGraphReader::Read(graph);
        FAIL() << "an altar whose routine is unknown loads";
    } catch (const format::FormatError& error) {
        // The message has to name the record and the member, so that a failed load can be traced
        // to its place.
        EXPECT_NE(std::string(error.what()).find("Altar.execute"), std::string::npos)
            << error.what();
    }
}

// A forged chain of cards, each leaving the next behind, fails instead of exhausting the stack.
TEST_F(SaveRecordsTest, AForgedChainOfCardsIsRefused) {
    auto graph = vf::save::SaveGraphWriter::Write(*save);
    std::optional<format::Ref> first;
    for (std::size_t i = 0; i < graph.Size() && !first; ++i) {
        const auto* record = std::get_if<format::ClassRecord>(&graph.At({i}));
        if (record && record->name == "Vellumfall.PlayerCard") {
            // Any card will do as the pattern for the chain, so the search stops at the first.
            first = format::Ref{i};
        }
    }
    ASSERT_TRUE(first);
    // A copy, so that the pattern stays unchanged while the graph grows and the links are set.
    const auto card = std::get<format::ClassRecord>(graph.At(*first));
    format::Ref link = *first;
    for (int i = 0; i < 100'000; ++i) {
        const format::Ref next = graph.Add(card);
        // The record is looked up by its reference again on each pass, after Add has grown the
        // graph, instead of holding on to an earlier result.
        for (auto& member : std::get<format::ClassRecord>(graph.At(link)).members) {
            if (member.name == "leavesBehindCard") {
                member.value = next;
            }
        }
        // Moving on to the card just added makes one long line: the first card plus 100,000
        // copies, each linked from the one before.
        link = next;
    }
    // The reader has to refuse this itself: running out of stack would end the whole test process,
    // and no exception could be caught.
    EXPECT_THROW(vf::save::SaveGraphReader::Read(graph), format::FormatError);
}

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

TEST_F(SaveRecordsTest, DamagedFilesGiveOneClearErrorAndNoCrash) {
    const auto good = EncodeSave(*save, SaveKeys::Defaults());
    auto flippedFirst = good;
    // The flips at the start and near the end of the file must both be noticed, whereas a flip
    // elsewhere may go through, as the loop further down allows.
    flippedFirst[3] ^= 0x10;
    auto flippedLast = good;
    flippedLast[good.size() - 2] ^= 0x01;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"zero length", {}},
        {"truncated to a block", {good.begin(), good.begin() + 8}},
        {"truncated mid block", {good.begin(), good.end() - 3}},
        {"truncated by a block", {good.begin(), good.end() - 8}},
        {"first block flipped", flippedFirst},
        {"last block flipped", flippedLast},
        {"random", RandomBytes(4096)},
        {"random, not whole blocks", RandomBytes(1001)},
    };
    for (const auto& c : cases) {
        try {
            // Only FormatError is caught, so any other exception fails the test just as a
            // successful load does.
            DecodeSave(c.bytes, SaveKeys::Defaults());
            ADD_FAILURE() << c.name << " loads";
        } catch (const format::FormatError& error) {
            // Asks for a message with some content, without fixing its words.
            EXPECT_GT(std::string(error.what()).size(), 10u) << c.name;
        }
    }
    // A flip elsewhere may land in a name and still read (the file has no checksum of its
    // own); it must never bring the game down.
    for (std::size_t at = 0; at < good.size(); at += good.size() / 24 + 1) {
        auto flipped = good;
        flipped[at] ^= 0x40;
        try {
            DecodeSave(flipped, SaveKeys::Defaults());
        } catch (const format::FormatError&) {
        }
    }
}

TEST_F(SaveRecordsTest, TheKeyAndVectorComeFromTheDeploymentWhenSet) {
    // Sealed with the defaults before the variables are set. The key given next is usable and the
    // vector is not, so one call shows both outcomes.
    const auto defaults = EncodeSave(*save, SaveKeys::Defaults());
    ::setenv("VELLUMFALL_SAVE_KEY", "0123456789abcdef", 1);
    ::setenv("VELLUMFALL_SAVE_IV", "not hex at all!!", 1);
    // The variables are read during this call and removed right after it, so they don't reach
    // later tests.
    const SaveKeys keys = SaveKeys::FromEnvironment(env.engine->GetLog());
    ::unsetenv("VELLUMFALL_SAVE_KEY");
    ::unsetenv("VELLUMFALL_SAVE_IV");
    EXPECT_EQ(keys.iv, SaveKeys::Defaults().iv) << "a bad vector keeps the built-in one";
    // The warning names the variable, so whoever deploys the game knows which one to correct.
    EXPECT_TRUE(env.Logged(engine::LogLevel::Warning, "VELLUMFALL_SAVE_IV"));
    // The key itself must not turn up in any log message.
    for (const auto& entry : env.log) {
        EXPECT_EQ(entry.message.find("0123456789abcdef"), std::string::npos) << entry.message;
    }
    const auto sealed = EncodeSave(*save, keys);
    // The same record is sealed both times, so the difference comes from the key alone.
    EXPECT_NE(sealed, defaults);
    EXPECT_NO_THROW(DecodeSave(sealed, keys));
    // Opening the file with the wrong key must end in the ordinary format error, as for a damaged
    // file.
    EXPECT_THROW(DecodeSave(sealed, SaveKeys::Defaults()), format::FormatError);
}

}  // namespace
