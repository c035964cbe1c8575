// Each of the bot's invariant checks catches the fault planted for it on a small, sound game.
#include "platform/bot/Invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatState.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "dungeon/Floor.h"
#include "run/SaveGame.h"
#include "support/TestWorld.h"

namespace {

using vf::GridPos;

// A floor with a group of two rats beside the hero, a wall, a battle against a rat with a deck of
// three swords and three shields (four in hand, two in the pile), and a run of two floors.
struct SoundGame {
    // Builds a state that passes the whole check, so that a planted fault is the one thing left to
    // report. The numbers here reappear in the expected reports, so changing a seed, a health
    // value or the deck means changing the table of faults too.
    SoundGame() {
        floor.Grid().SetType({0, 3}, vf::FunctionalType::Wall);
        floor.heroCell = {0, 0};
        floor.seed = 12;
        for (const GridPos cell : {GridPos{1, 1}, GridPos{2, 1}}) {
            // Each rat is linked three ways: its own encounterSet, the group's map and the floor's
            // map, both maps under the same cell. Several faults break just one of these links.
            auto rat = std::make_shared<vf::Encounter>("Rat", cell);
            rat->encounterSet = group;
            group->Set(cell, rat);
            floor.Encounters().Set(cell, rat);
        }
        player->health = 10;
        player->maxHealth = 20;
        player->gold = 5;
        // The order matters: indices 0 to 2 are the Swords and 3 to 5 the Shields, and both the
        // hand below and the card faults pick cards by index.
        player->deck.ResetHand({"Sword", "Sword", "Sword", "Shield", "Shield", "Shield"});
        battle.battleMode = true;
        battle.player = player;
        battle.energyLeft = 3;
        const auto& deck = player->deck.originalCards;
        for (std::size_t i = 0; i < 4; ++i) {
            // The hand gets copies while the pile below shares the originals. Three Swords and one
            // Shield in hand plus two Shields in the pile make exactly three of each, so a single
            // card too many exceeds the deck.
            battle.playerHand[i] = deck[i]->Copy();
        }
        player->deck.cards = {deck[4], deck[5]};
        battle.AddCreature(
            std::make_unique<vf::CreatureCard>("Rat", "Rat", 10,
                                               std::make_unique<vf::NonRandomActionManager>(
                                                   vf::CreatureActionManager::ActionList{}),
                                               nullptr, 1, "A rat"),
            0);
        // Record 1 carries seed 12, the same as the floor being played, and CurrentFloor points at
        // it.
        for (const int seed : {11, 12}) {
            run.Floors.push_back(std::make_shared<vf::Floor>());
            run.Floors.back()->seed = seed;
        }
        run.CurrentFloor = 1;
    }

    // The moment holds plain pointers into this object, so it must not outlive the game, and one
    // made after a fault was planted sees that fault.
    vf::bot::GameMoment Moment() const { return {&floor, 1, player.get(), &battle, &run}; }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testing_support::TestWorld world;
    vf::FloorState floor;
    std::shared_ptr<vf::EncounterSet> group = std::make_shared<vf::EncounterSet>();
    // A monster only a group knows of, kept alive by something else.
    std::shared_ptr<vf::Encounter> stray;
    std::shared_ptr<vf::Player> player = std::make_shared<vf::Player>();
    vf::CombatState battle;
    vf::SaveGame run;
};

// One case of the table. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct PlantedFault {
    const char* name;
    std::function<void(SoundGame&)> plant;
    // A part of the report that names what broke.
    const char* reported;
};

class InvariantsTest : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(InvariantsTest, TheFaultIsCaughtWhereASoundGamePasses) {
    SoundGame game;
    vf::bot::InvariantWatch watch;
    ASSERT_EQ(watch.Check(game.Moment()), std::nullopt);
    // The second look skips what did not change; the fault must still be seen after it.
    ASSERT_EQ(watch.Check(game.Moment()), std::nullopt);
    GetParam().plant(game);
    const auto broken = watch.Check(game.Moment());
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find(GetParam().reported), std::string::npos) << *broken;
    EXPECT_EQ(watch.Check(game.Moment()), broken) << "and at every look after";
}

// The cell must be occupied, because the result of Find is dereferenced unchecked. Returning a
// shared pointer by value keeps the rat alive after it is removed from the floor's map.
std::shared_ptr<vf::Encounter> RatAt(SoundGame& game, GridPos cell) {
    return *game.floor.Encounters().Find(cell);
}

const PlantedFault Faults[] = {
    {"MemberLeftOutOfItsGroup",
     [](SoundGame& g) {
         // The rat stays on the floor and still points to the group; only the group's own map
         // forgets it.
         g.group->Remove({2, 1});
     },
     "is not in its group's map"},
    {"MovedOnTheFloorOnly",
     [](SoundGame& g) {
         // The rat is fetched before the removal. Afterwards the group still lists it at (2,1),
         // where the floor has nobody.
         const auto rat = RatAt(g, {2, 1});
         g.floor.Encounters().Remove({2, 1});
         g.floor.Encounters().Set({3, 1}, rat);
     },
     "group member Rat at (2,1) is not the floor's monster under that cell"},
    {"GroupListsAMonsterNotOnTheFloor",
     [](SoundGame& g) {
         g.stray = std::make_shared<vf::Encounter>("Rat", GridPos{5, 5});
         g.group->Set({5, 5}, g.stray);
     },
     "group member Rat at (5,5) is not the floor's monster under that cell"},
    {"MonsterLosesItsGroupWithoutAMapChange",
     [](SoundGame& g) {
         RatAt(g, {1, 1})->encounterSet.reset();
     },
     "Rat at (1,1) belongs to no group"},
    {"GroupEntryReplacedInPlace",
     [](SoundGame& g) {
         g.stray = std::make_shared<vf::Encounter>("Rat", GridPos{2, 1});
         *g.group->Find({2, 1}) = g.stray;
     },
     "group member Rat at (2,1) is not the floor's monster under that cell"},
    {"OneMonsterOnTwoCells",
     [](SoundGame& g) {
         // The same object, not a second rat, now stands on both (1,1) and (4,4).
         g.floor.Encounters().Set({4, 4}, RatAt(g, {1, 1}));
     },
     "also stands on another cell"},
    {"MonsterWithoutAGroup",
     [](SoundGame& g) {
         g.floor.Encounters().Set({4, 4}, std::make_shared<vf::Encounter>("Bat", GridPos{4, 4}));
     },
     "belongs to no group"},
    {"MonsterOnAWall",
     [](SoundGame& g) {
         g.floor.Grid().SetType({2, 1}, vf::FunctionalType::Wall);
     },
     "Rat stands on a wall at (2,1)"},
    {"HeroOnAWall",
     [](SoundGame& g) {
         // This is the wall cell set up by the constructor.
         g.floor.heroCell = {0, 3};
     },
     "the hero stands on a wall"},
    {"HealthAboveMaximum", [](SoundGame& g) { g.player->health = 21; }, "health 21 is outside"},
    {"HealthBelowZero", [](SoundGame& g) { g.player->health = -3; }, "health -3 is outside"},
    {"GoldBelowZero", [](SoundGame& g) { g.player->gold = -1; }, "gold is -1"},
    {"CreatureAboveItsMaximum",
     [](SoundGame& g) { g.battle.Creatures().front()->currentHealth = 11; },
     "Rat's health 11 is above its maximum 10"},
    {"EnergyBelowZero", [](SoundGame& g) { g.battle.energyLeft = -1; }, "energy is -1"},
    {"ACardBothInHandAndPile",
     [](SoundGame& g) { g.player->deck.cards.push_back(g.player->deck.originalCards[0]); },
     "hold 4 of Sword but the deck had 3"},
    {"ExhaustedAndStillInThePile",
     [](SoundGame& g) {
         // Original 4 is a Shield that already lies in the pile, so the pile ends up listing it
         // twice and the exhausted cards once.
         g.player->deck.exhaustCardsUsedThisFight.push_back(g.player->deck.originalCards[4]);
         g.player->deck.cards.push_back(g.player->deck.originalCards[4]);
     },
     "of Shield but the deck had 3"},
    {"ConsumedAndStillInHand",
     [](SoundGame& g) {
         // Erasing one Sword leaves two in the deck, yet the report must say that it had 3, the
         // number at the first check. The three in hand and the consumed one make the 4.
         auto& deck = g.player->deck.originalCards;
         deck.erase(deck.begin());
     },
     "hold 4 of Sword but the deck had 3"},
    {"FloorRecordOfAnotherFloor", [](SoundGame& g) { g.run.Floors[1]->seed = 99; },
     "record 1 has seed 99, floor 1 had seed 12"},
    {"CurrentFloorBeyondTheList", [](SoundGame& g) { g.run.CurrentFloor = 5; },
     "the current floor 5 is beyond the list of 2"},
    {"ExploredFloorFoggedAgain",
     [](SoundGame& g) {
         // Nothing is wrong with fog in a single moment; it is a fault only because the first
         // check saw this cell clear.
         g.floor.Grid().SetFog({-3, 2}, true);
     },
     "the explored cell (-3,2) has fog again"},
};

INSTANTIATE_TEST_SUITE_P(PlantedFaults, InvariantsTest, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

// The bookkeeping that must not raise an alarm: cards played wait for the next shuffle, a card
// a card makes is no deck card, and a wall's fog follows its corners.
TEST(InvariantsQuietTest, WhatTheGameDoesOnPurposeIsNoFault) {
    SoundGame game;
    vf::bot::InvariantWatch watch;
    ASSERT_EQ(watch.Check(game.Moment()), std::nullopt);
    // One Sword is now neither in hand nor in the pile. Fewer cards than the deck has is allowed;
    // only more is a fault.
    game.battle.playerHand[0].reset();
    // The deck lists no Pebble at all, so one in hand must not be measured against a deck count of
    // zero.
    game.battle.playerHand[1] = game.player->deck.ByName("Pebble");
    // Cell (0,3) is the wall. The same call on an open cell is the fault ExploredFloorFoggedAgain.
    game.floor.Grid().SetFog({0, 3}, true);
    EXPECT_EQ(watch.Check(game.Moment()), std::nullopt);
    // A card that adds to the deck in battle: the pile may hold the new copy.
    game.player->deck.originalCards.push_back(game.player->deck.ByName("Sword"));
    game.player->deck.cards.push_back(game.player->deck.originalCards.back());
    EXPECT_EQ(watch.Check(game.Moment()), std::nullopt);
}

}  // namespace
