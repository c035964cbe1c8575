/*
 * Plays and requests battles through driver commands and judges them by the JSON answers alone.
 * Each test has its own seeded session, and SetUp adds the battle commands before the first line
 * is sent. Ask sends one command, while Battle asks for a new state and returns its battle part.
 * Gestures are followed by an advance where the test then reads their effect from the state,
 * because the game needs time to act on them. The tests cover a whole fight, refused requests,
 * groups chosen by floor, and a card that exhausts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/headless/BattleCommands.h"
#include "platform/headless/Driver.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

// A battle played only through driver lines: the same gestures a finger makes.
struct DriverBattleTest : ::testing::Test {
    // The number is the run's seed, so the rolls and the shuffled hand come out the same each
    // time.
    testing_support::DriverSession game{11};

    void SetUp() override { vf::AddBattleCommands(game.driver); }
    Json Ask(const Json& command) { return game.Ask(command); }
    // Each call is a new snapshot. A battle kept in a variable stays as it was, which lets the
    // fight below compare the energy before and after a card.
    Json Battle() { return Ask({{"cmd", "state"}})["battle"]; }
};

TEST_F(DriverBattleTest, ARatIsFoughtAndBeatenWithTapsAndDrags) {
    const auto start = Ask({{"cmd", "battle"},
                            {"class", "Crusader"},
                            {"foes", Json::array({{{"name", "Rat"}, {"level", 1}}})}});
    ASSERT_TRUE(start.value("ok", false)) << start.dump();
    EXPECT_EQ(Ask({{"cmd", "state"}})["scene"], "BattleArena");
    EXPECT_EQ(Battle()["message"], "It is time to fight!");

    // One pass is a single step (a tap, a wait, or one card), not a turn of the battle. The limit
    // of 40 makes a fight that gets stuck fail at the last check and not run forever.
    for (int round = 0; round < 40 && Battle()["outcome"] == "fighting"; ++round) {
        const auto battle = Battle();
        if (battle["encounterIsDone"].get<bool>()) {
            Ask({{"cmd", "tap"}, {"screenX", 270}, {"screenY", 480}});
            continue;
        }
        if (!battle["playersTurn"].get<bool>()) {
            Ask({{"cmd", "advance"}, {"seconds", 0.5}});
            continue;
        }
        // At most one card is played per pass, because the hand and energy read above are out of
        // date once a card has left the hand.
        bool played = false;
        for (int slot = 0; slot < 4 && !played; ++slot) {
            const auto& card = battle["hand"][slot];
            // The order matters: an empty slot is null and has no cost to read, and "X" would make
            // std::stoi throw. With 1 energy, a card of cost "2" is passed over.
            if (card.is_null() || card["cost"] == "X" ||
                std::stoi(card["cost"].get<std::string>()) > battle["energy"].get<int>()) {
                continue;
            }
            const std::string name = "HandCard" + std::to_string(slot);
            // Even slots send press, move and release one by one and odd slots send a single drag,
            // so the fight can use both ways of dropping a card.
            if (slot % 2 == 0) {
                Ask({{"cmd", "press"}, {"entity", name}});
                Ask({{"cmd", "advance"}, {"seconds", 0.05}});
                Ask({{"cmd", "move"}, {"entity", "Creature0"}});
                Ask({{"cmd", "release"}, {"entity", "Creature0"}});
            } else {
                Ask({{"cmd", "drag"},
                     {"from", {{"entity", name}}},
                     {"to", {{"entity", "Creature0"}}}});
            }
            Ask({{"cmd", "advance"}, {"seconds", 0.3}});
            // A fall in energy is the sign that the card was played: 3 before and 2 after ends the
            // search. A card that costs 0 leaves the number equal, so the next slot is tried.
            played = Battle()["energy"].get<int>() < battle["energy"].get<int>();
        }
        // Nothing could be played, so tapping the clock ends the turn.
        if (!played) {
            Ask({{"cmd", "tap"}, {"entity", "Clock"}});
            Ask({{"cmd", "advance"}, {"seconds", 0.1}});
        }
    }
    EXPECT_EQ(Battle()["outcome"], "won");
}

TEST_F(DriverBattleTest, BadBattleRequestsAreRefused) {
    for (const Json& bad :
         {Json{{"cmd", "battle"}},
          Json{{"cmd", "battle"}, {"foes", Json::array({{{"name", "Red Knight"}}})}},
          Json{{"cmd", "battle"}, {"class", "Pirate"}, {"foes", Json::array({{{"name", "Rat"}}})}},
          Json{{"cmd", "battle"}, {"glory", 9}, {"foes", Json::array({{{"name", "Rat"}}})}}}) {
        EXPECT_TRUE(Ask(bad).contains("error")) << bad.dump();
    }
    // Still the title screen: a refused request must not leave a battle half begun.
    EXPECT_EQ(Ask({{"cmd", "state"}})["scene"], "NewMenu");
}

TEST_F(DriverBattleTest, AGroupIsChosenByFloorAndIndex) {
    const auto start = Ask({{"cmd", "battle"}, {"floor", 7}, {"group", 2}});
    ASSERT_TRUE(start.value("ok", false)) << start.dump();
    std::vector<std::string> names;
    for (const auto& creature : start["battle"]["creatures"]) {
        names.push_back(creature["name"]);
    }
    // The order counts, and so does the repeated name: two Fighters stand in this group.
    EXPECT_EQ(names, (std::vector<std::string>{"Tumblefen Shaman", "Tumblefen Mama",
                                               "Tumblefen Fighter", "Tumblefen Fighter"}));
}

TEST_F(DriverBattleTest, AGroupTheFloorDoesNotHaveIsRefused) {
    // Floor 3 has 2 groups, so its indexes are 0 and 1, and 2 is the first one refused.
    const struct {
        Json args;
        const char* error;
    } cases[] = {
        {{{"cmd", "battle"}, {"floor", 3}, {"group", 2}}, "floor 3 has 2 monster groups"},
        {{{"cmd", "battle"}, {"floor", 12}, {"group", 0}},
         "\"floor\" is 12; it must be a whole number from 0 to 9"},
        {{{"cmd", "battle"}, {"group", "Rat"}}, "\"group\" must be the index"},
    };
    for (const auto& c : cases) {
        const auto answer = Ask(c.args);
        // An answer without an error reads as an empty string here, in which the expected part is
        // not found, so a wrongly accepted request fails too.
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos) << answer.dump();
    }
}

}  // namespace

namespace {

// An exhausted card once left a copy of its picture where it was dropped, under the same name
// as the card drawn into its slot, so the next drag picked up the ghost.
TEST_F(DriverBattleTest, APlayedExhaustCardLeavesNoPictureBehind) {
    // Four of the five equal cards fill the hand and one is left to draw into the freed slot. The
    // second Rat is the target of the second drag.
    ASSERT_TRUE(Ask({{"cmd", "battle"},
                     {"class", "Sorcerer"},
                     {"foes", Json::array({{{"name", "Rat"}, {"level", 1}},
                                           {{"name", "Rat"}, {"level", 1}}})},
                     {"deck", Json::array({"Demon", "Demon", "Demon", "Demon", "Demon"})}})
                    .value("ok", false));
    EXPECT_TRUE(Ask({{"cmd", "drag"},
                     {"from", {{"entity", "HandCard0"}}},
                     {"to", {{"entity", "Creature0"}}}})
                    .value("played", false));
    Ask({{"cmd", "advance"}, {"seconds", 0.3}});
    int cardsInSlot0 = 0;
    const Json state = Ask({{"cmd", "state"}});
    for (const auto& entity : state["entities"]) {
        cardsInSlot0 += entity["name"] == "HandCard0" ? 1 : 0;
    }
    // 0 would mean that no card was drawn into the slot, 2 that the played one's picture is still
    // there.
    EXPECT_EQ(cardsInSlot0, 1);
    EXPECT_TRUE(Ask({{"cmd", "drag"},
                     {"from", {{"entity", "HandCard0"}}},
                     {"to", {{"entity", "Creature1"}}}})
                    .value("played", false));
}

}  // namespace
