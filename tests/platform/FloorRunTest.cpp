/*
 * Plays two seeded runs through the headless driver, with no access to the game's objects. Each
 * pass of a run reads a fresh state and gives one answer to it: a fight step, a wait, a dialog
 * answer or a tap on the next cell. The checks stand in that order because a fight, a walk or a
 * loading screen has to be over before a tap can mean a new walk. The first run goes down to the
 * win on the tenth floor. The second takes the stairs down and up again and compares the first
 * floor with the state last read before leaving it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/BattleCommands.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"
#include "support/FloorView.h"

namespace {

using Json = nlohmann::json;

using testing_support::Cell;
using testing_support::FloorView;

// Free, hard-hitting cards and healing: the run is about walking the floors, not about luck.
Json StrongDeck() {
    Json deck = Json::array();
    // Twelve cards in all, eight that hit and four that heal, so a hand drawn from them is mostly
    // attacks.
    for (int i = 0; i < 8; ++i) {
        deck.push_back("Demon");
    }
    for (int i = 0; i < 4; ++i) {
        deck.push_back("Radiant Light");
    }
    return deck;
}

// On the last floor the player seeks out every monster and then the final figure; elsewhere it
// takes the stairs down as soon as it sees them.
class FloorRunTest : public ::testing::Test {
  protected:
    // The bot is built on the session, so the session has to be declared first: members are built
    // in this order and destroyed in reverse.
    testing_support::DriverSession game{5};
    testing_support::FloorBot bot{game};

    void SetUp() override {
        vf::AddBattleCommands(game.driver);
        vf::AddFloorCommands(game.driver);
    }
    Json Ask(const Json& command) { return game.Ask(command); }
    Json State() { return bot.State(); }
    void Advance(double seconds) { bot.Advance(seconds); }
    void TapCell(Cell c) { bot.TapCell(c); }
    void FightStep(const Json& battle) { bot.FightStep(battle); }
    bool AnswerDialog(const Json& floor) { return bot.AnswerDialog(floor); }

    static bool IsOpen(const Json& floor, const std::string& name) {
        // A floor without dialogs gives false, since any_of over an empty list finds nothing.
        return std::any_of(floor["dialogs"].begin(), floor["dialogs"].end(),
                           [&name](const Json& dialog) { return dialog["dialog"] == name; });
    }

    // Where to walk next on the floor, or nothing to wait a moment.
    std::optional<Cell> NextTarget(const Json& floor) {
        const FloorView view(floor);
        const auto monsters = view.Monsters();
        // Floor indexes start at 0, so 9 is the tenth and last floor.
        if (floor["index"] == 9) {
            for (const auto& [cell, name] : monsters) {
                if (name != "Vellumfaller" && view.Explored(cell)) {
                    return cell;
                }
            }
            // The loop above has returned any other monster in explored cells, so a single
            // explored one left here is the Vellumfaller. With a second monster still in the dark
            // the size is 2, and the hero explores further instead of meeting the final figure
            // early.
            if (monsters.size() == 1 && view.Explored(monsters.front().first)) {
                return monsters.front().first;
            }
        } else if (const auto exit = view.Find('>')) {
            return exit;
        }
        return view.Frontier();
    }
};

TEST_F(FloorRunTest, ASeededRunIsPlayedByTapsDownTenFloorsToTheFinalFigure) {
    const auto start =
        Ask({{"cmd", "run"}, {"class", "Sorcerer"}, {"seed", 5}, {"deck", StrongDeck()}});
    ASSERT_TRUE(start.value("ok", false)) << start.dump();
    int deepest = 0;
    std::set<int> askedToRateOn;
    // The bound turns a run that gets stuck into a failed scene check below instead of an endless
    // loop.
    for (int move = 0; move < 6000; ++move) {
        const Json state = State();
        // Winning and dying both leave the floor scene; the check after the loop tells them apart.
        if (state["scene"] != "Floor") {
            break;
        }
        const Json& floor = state["floor"];
        deepest = std::max(deepest, floor["index"].get<int>());
        if (state["battle"].is_object() && state["battle"]["battleMode"].get<bool>()) {
            FightStep(state["battle"]);
            continue;
        }
        // A tap during a walk would only stop it, so the bot lets time pass until the hero stands
        // still.
        if (floor["walking"].get<bool>() || floor["battleMode"].get<bool>() ||
            floor["loading"]["shown"].get<bool>()) {
            Advance(0.2);
            continue;
        }
        // The insert succeeds once per floor index, so the probe below runs a single time on a
        // floor, and the set doubles as the record of where the request appeared.
        if (IsOpen(floor, "ratingDialog") &&
            askedToRateOn.insert(floor["index"].get<int>()).second) {
            // The request holds up exploration until it is answered.
            const Cell hero = FloorView(floor).Hero();
            if (const auto target = NextTarget(floor)) {
                TapCell(*target);
            }
            // One second is long enough for a walk to show if the tap had been accepted.
            Advance(1);
            const Json held = State()["floor"];
            EXPECT_EQ(FloorView(held).Hero(), hero);
            EXPECT_FALSE(held["walking"].get<bool>());
        }
        if (AnswerDialog(floor)) {
            continue;
        }
        if (const auto target = NextTarget(floor)) {
            // The 0.2 seconds also carry the next tap past the 100 ms in which a second tap is
            // ignored.
            TapCell(*target);
            Advance(0.2);
        } else {
            Advance(0.5);
        }
    }
    const Json end = State();
    EXPECT_EQ(end["scene"], "YouWon") << "deepest floor index " << deepest;
    EXPECT_EQ(deepest, 9);
    EXPECT_EQ(askedToRateOn, std::set<int>{3}) << "asked to rate on arrival on the fourth floor";
}

// Down the stairs and back up: the first floor is found exactly as it was left.
TEST_F(FloorRunTest, AFloorLeftAndRevisitedIsAsItWasLeft) {
    ASSERT_TRUE(Ask({{"cmd", "run"}, {"seed", 8}, {"deck", StrongDeck()}}).value("ok", false));
    Json before;
    for (int move = 0; move < 600; ++move) {
        const Json state = State();
        const Json& floor = state["floor"];
        // A run that ends before the stairs has no floor to compare, so the test stops here and
        // names the scene it ended in.
        ASSERT_TRUE(floor.is_object()) << state["scene"] << " at move " << move;
        if (state["battle"].is_object() && state["battle"]["battleMode"].get<bool>()) {
            FightStep(state["battle"]);
            continue;
        }
        // This check comes before the assignment to the saved state; the other way round the
        // second floor would overwrite the first.
        if (floor["index"] == 1) {
            break;
        }
        // The last look at the first floor is how it was left.
        before = floor;
        if (floor["walking"].get<bool>() || floor["loading"]["shown"].get<bool>() ||
            floor["battleMode"].get<bool>()) {
            Advance(0.2);
            continue;
        }
        if (AnswerDialog(floor)) {
            continue;
        }
        const FloorView view(floor);
        if (const auto exit = view.Find('>')) {
            TapCell(*exit);
        } else if (const auto frontier = view.Frontier()) {
            TapCell(*frontier);
        }
        Advance(0.2);
    }
    // The loop also ends when its moves run out, so the arrival on the second floor is checked
    // before anything relies on it.
    ASSERT_EQ(State()["floor"]["index"], 1);
    const FloorView below(State()["floor"]);
    const auto entrance = below.Find('<');
    ASSERT_TRUE(entrance.has_value());
    // A new floor puts the hero on its entrance stairs: step off them, then take them.
    const Cell on = below.Hero();
    // Any one of the four straight neighbours will do; the first walkable one is taken.
    for (const Cell n :
         {Cell{on.x, on.y + 1}, Cell{on.x, on.y - 1}, Cell{on.x + 1, on.y}, Cell{on.x - 1, on.y}}) {
        if (below.Walkable(n)) {
            TapCell(n);
            break;
        }
    }
    Advance(0.5);
    TapCell(*entrance);
    int asked = 0;
    // Every pass either answers the question, fights or waits, so monsters met on the way back do
    // not break the climb.
    for (int i = 0; i < 100 && State()["floor"]["index"] != 0; ++i) {
        const Json state = State();
        // The stairs up ask first: the first answer stays (and the hero tries again), the
        // second goes up.
        if (IsOpen(state["floor"], "StairsUpDialog")) {
            EXPECT_EQ(state["floor"]["index"], 1) << "nothing happens before the answer";
            // The counter goes up before it is compared: the first question gets 1 and the No
            // button, the second gets 2 and the Up button.
            Ask({{"cmd", "tap"}, {"entity", ++asked == 1 ? "NoButton" : "UpButton"}});
            Advance(0.5);
            if (asked == 1) {
                EXPECT_EQ(State()["floor"]["index"], 1) << "staying keeps the floor";
                EXPECT_FALSE(IsOpen(State()["floor"], "StairsUpDialog"));
                TapCell(*entrance);
            }
            continue;
        }
        if (state["battle"].is_object() && state["battle"]["battleMode"].get<bool>()) {
            FightStep(state["battle"]);
        } else {
            Advance(0.2);
        }
    }
    Advance(2);
    EXPECT_EQ(asked, 2) << "each climb was asked for";
    const Json after = State()["floor"];
    ASSERT_EQ(after["index"], 0);
    // The hero is left out of the compared keys, since it comes back in another place than it was
    // last seen; that place is checked below.
    for (const char* key :
         {"map", "encounters", "doors", "treasures", "wares", "signs", "seed", "explored"}) {
        EXPECT_EQ(after[key], before[key]) << key;
    }
    // The hero stands beside the exit stairs it took.
    const FloorView view(after);
    const auto exit = view.Find('>');
    ASSERT_TRUE(exit.has_value());
    const Cell hero = view.Hero();
    // A distance of 1 rules out standing on the stairs, which gives 0, and a diagonal cell, which
    // gives 2.
    EXPECT_EQ(std::abs(hero.x - exit->x) + std::abs(hero.y - exit->y), 1);
}

}  // namespace
