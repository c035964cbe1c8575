/*
 * Hands JSON command lines to a driver inside the test process and checks the answers: bad values
 * get a short error naming the argument, values at the edges of their ranges are taken, and each
 * line gets one answer. FullDriver sets up a session with four groups of commands, and Ask sends
 * one line and parses the reply. Commands within a test act on the same game in order, while each
 * test has a game of its own. Two tests take their lines from files in the source tree, and the
 * last one plays a battle until it is won.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

// The build has to define this macro; with it the data files are found from any working directory.
const std::filesystem::path SourceDir = VF_SOURCE_DIR;

// The driver as the driver program sets it up: every command there is.
struct FullDriver {
    testing_support::DriverSession game{5};
    // The commands are registered on the finished session, before the first Ask can reach the
    // driver.
    FullDriver() {
        vf::AddBattleCommands(game.driver);
        vf::AddCardCommands(game.driver);
        vf::AddFloorCommands(game.driver);
        vf::AddAudioCommands(game.driver);
    }
    // Parsing throws if the answer is not valid JSON, which fails the calling test.
    Json Ask(const std::string& line) { return Json::parse(game.driver.Handle(line)); }
};

// Inheriting FullDriver gives each test a fresh game and lets it call Ask directly. The corpus and
// README tests create a FullDriver themselves instead, the latter one for each block.
struct DriverArgumentsTest : ::testing::Test, FullDriver {};

// Several numbers are chosen to go wrong if narrowed before the range check: 4294967296 is 2 to
// the power of 32 and would become 0 in 32 bits, a valid floor and class, and 1e39 is beyond what
// a float can hold. All the lines go to one game, so the scene check at the end covers every one
// of them.
TEST_F(DriverArgumentsTest, EveryBadArgumentIsNamedWithItsValueAndRange) {
    // The quoted part is cut at 80 characters including the opening quote, so the expected error
    // has 79 of these letters before the ellipsis.
    const std::string longName(5000, 'N');
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"", "an empty line"},
        {R"({"cmd":"battle","floor":4294967296,"foes":[{"name":"Rat"}]})",
         "\"floor\" is 4294967296; it must be a whole number from 0 to 9"},
        {R"({"cmd":"battle","floor":-1000000000,"group":0})",
         "\"floor\" is -1000000000; it must be a whole number from 0 to 9"},
        {R"({"cmd":"battle","floor":1e308,"foes":[{"name":"Rat"}]})", "\"floor\" is 1e+308"},
        {R"({"cmd":"battle","class":4294967296,"foes":[{"name":"Rat"}]})",
         "\"class\" is 4294967296; it must be a class name such as \"Viking\" or a number from 0 "
         "to 7"},
        {R"({"cmd":"battle","glory":-4294967296,"foes":[{"name":"Rat"}]})",
         "\"glory\" is -4294967296; it must be Normal, One, Two, Final or a number from 0 to 3"},
        {R"({"cmd":"battle","avatar":2,"foes":[{"name":"Rat"}]})",
         "\"avatar\" is 2; it must be a whole number from 0 to 1"},
        {R"({"cmd":"battle","foes":[{"name":"Rat","level":1000000000}]})",
         "foes[0]: \"level\" is 1000000000; it must be a whole number from 1 to 100"},
        {R"({"cmd":"battle","foes":[{"name":"Rat"},{"name":"Rat","level":"3"}]})",
         "foes[1]: \"level\" is \"3\"; it must be a whole number from 1 to 100"},
        {R"({"cmd":"battle","foes":[{"name":"Rat"},{"name":"Rat"},{"name":"Rat"},{"name":"Rat"},)"
         R"({"name":"Rat"},{"name":"Rat"},{"name":"Rat"}]})",
         "it must be a list of 1 to 6 foes"},
        {R"({"cmd":"battle","foes":[7]})", "\"foes[0]\" is 7; it must be {name, level}"},
        {R"({"cmd":"battle","deck":["Sword","Nope"],"foes":[{"name":"Rat"}]})",
         "\"deck[1]\" is \"Nope\"; it must be the name of a card"},
        {R"({"cmd":"battle","floor":3,"group":2})",
         "\"group\" is 2; floor 3 has 2 monster groups, so it must be a whole number from 0 to 1"},
        {R"({"cmd":"run","gold":-1})",
         "\"gold\" is -1; it must be a whole number from 0 to 1000000"},
        {R"({"cmd":"run","gold":1000001,"deck":["Sword"]})", "\"gold\" is 1000001"},
        {R"({"cmd":"cards","glory":"Five"})", "\"glory\" is \"Five\""},
        {R"({"cmd":"tap","x":1e39,"y":0})",
         "\"x\" is 1e+39; it must be a number from -100000 to 100000"},
        {R"({"cmd":"tap","screenX":"left","screenY":3})", "\"screenX\" is \"left\""},
        {R"({"cmd":"tap","entity":12})", "\"entity\" is 12"},
        {R"({"cmd":"drag","from":5,"to":{"entity":"QuitButton"}})",
         "a point must be {x,y}, {screenX,screenY}, {cell} or {entity}, not 5"},
        {R"({"cmd":"pinch","scale":1e308})", "\"scale\" is 1e+308; it must be a number from 0.01"},
        {R"({"cmd":"advance","seconds":"soon"})",
         "\"seconds\" is \"soon\"; it must be a number from 0 to 3600"},
        {R"({"cmd":"advance"})", "\"seconds\" is missing"},
        {R"({"cmd":"battle","foes":[{"name":")" + longName + R"("}]})",
         "foes[0]: no creature named \"" + std::string(79, 'N') + "..."},
    };
    for (const auto& c : cases) {
        const auto answer = Ask(c.line);
        // An answer without an error yields an empty string here, so a line wrongly accepted fails
        // the search below with its text shown.
        const auto error = answer.value("error", "");
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line.substr(0, 100) << "\n"
                                                          << answer.dump();
        EXPECT_LT(error.size(), 300u) << "an offending value is quoted in part only";
    }
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["scene"], "NewMenu") << "no bad battle was started";
}

// A value nested 200,000 levels deep once overflowed the stack while the error quoted it; every
// such line gets its one error answer, the value quoted in part.
TEST_F(DriverArgumentsTest, ADeeplyNestedArgumentIsAnsweredWithAnError) {
    // The brackets balance, so these lines are well-formed JSON, and what is wrong with them is
    // the value. The nesting appears as an argument, as the command name and as the whole line, in
    // array and in object form.
    constexpr int Depth = 200000;
    const std::string deep = std::string(Depth, '[') + std::string(Depth, ']');
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < Depth; ++i) {
            text += "{\"a\":";
        }
        return text + "0" + std::string(Depth, '}');
    }();
    const std::vector<std::string> lines = {
        R"({"cmd":"tap","entity":)" + deep + "}",
        R"({"cmd":"run","class":)" + deepObject + "}",
        R"({"cmd":"battle","foes":)" + deep + "}",
        R"({"cmd":"advance","seconds":)" + deep + "}",
        R"({"cmd":)" + deep + "}",
        deep,
    };
    for (const auto& line : lines) {
        const auto answer = Ask(line);
        // This has to stop the test on failure, because the next line reads the error from a
        // constant value, where the key must exist.
        ASSERT_TRUE(answer.contains("error")) << line.substr(0, 40);
        EXPECT_LT(answer["error"].get<std::string>().size(), 300u) << answer.dump().substr(0, 400);
    }
    // The first line is asked again to show that its error really quotes the start of the value,
    // not just that it is short.
    EXPECT_NE(Ask(lines[0])["error"].get<std::string>().find("[[[["), std::string::npos);
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["scene"], "NewMenu");
}

// Class 7, glory 3, avatar 1, floor 9, level 100 and six foes are the upper limits that the errors
// above name. Five of the foes leave out the level, which is therefore optional.
TEST_F(DriverArgumentsTest, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    for (const char* line :
         {R"({"cmd":"battle","class":7,"glory":3,"avatar":1,"floor":9,"foes":[{"name":"Rat",)"
          R"("level":100},{"name":"Rat"},{"name":"Rat"},{"name":"Rat"},{"name":"Rat"},)"
          R"({"name":"Rat"}]})",
          R"({"cmd":"advance","seconds":0})", R"({"cmd":"tap","screenX":-100000,"screenY":0})",
          R"({"cmd":"pinch","scale":100})"}) {
        EXPECT_FALSE(Ask(line).contains("error")) << line;
    }
    // The commands after the battle must leave it running, so all six foes are still there.
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["battle"]["creatures"].size(), 6u);
}

TEST(DriverCorpusTest, EveryLineOfTheCorpusGetsExactlyOneAnswer) {
    std::ifstream corpus(SourceDir / "tests/platform/data/driver-corpus.jsonl");
    ASSERT_TRUE(corpus) << "the corpus file is missing";
    std::stringstream in;
    in << corpus.rdbuf();
    // This copies the text without moving the read position, so AnswerAll still starts at the
    // first line.
    const std::string text = in.str();
    // Newlines are counted, so the corpus has to end with one: two lines without a final newline
    // would count as one. Blank lines count too, as they also get an answer.
    const auto lineCount = std::count(text.begin(), text.end(), '\n');
    FullDriver driver;
    std::stringstream out;
    driver.game.driver.AnswerAll(in, out);
    long answers = 0;
    for (std::string answer; std::getline(out, answer); ++answers) {
        // With exceptions turned off, invalid text becomes a discarded value, which is not an
        // object. The bad answer is then reported and the loop goes on counting.
        const auto parsed = Json::parse(answer, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << answer.substr(0, 200);
    }
    EXPECT_EQ(answers, lineCount);
}

// The driver examples of the README, each block in a fresh game, answer without an error.
TEST(DriverReadmeTest, TheExamplesRunAsWritten) {
    std::ifstream readme(SourceDir / "README.md");
    ASSERT_TRUE(readme);
    // Starting with one empty block keeps back() valid from the first line on.
    std::vector<std::vector<std::string>> blocks(1);
    for (std::string line; std::getline(readme, line);) {
        // An example is a line indented by four spaces that opens with the cmd key. Any other line
        // closes the current block, but only if it has lines, so a stretch of prose opens just one
        // new block.
        if (line.starts_with("    {\"cmd\"")) {
            blocks.back().push_back(line.substr(4));
        } else if (!blocks.back().empty()) {
            blocks.emplace_back();
        }
    }
    // A second block is added only after the first has received a line, so two blocks prove that
    // an example was found. The last block may be empty and then asks nothing.
    ASSERT_GE(blocks.size(), 2u);
    for (const auto& block : blocks) {
        FullDriver driver;
        for (const auto& line : block) {
            const auto answer = driver.Ask(line);
            EXPECT_FALSE(answer.contains("error")) << line << "\n" << answer.dump();
        }
    }
}

TEST_F(DriverArgumentsTest, ADragSaysWhetherACardWasPlayedAndTheWinShowsBeforeTheTap) {
    EXPECT_FALSE(Ask(R"({"cmd":"drag","from":{"screenX":10,"screenY":10},)"
                     R"("to":{"screenX":20,"screenY":20}})")["played"]
                     .get<bool>())
        << "no battle, no card";
    ASSERT_FALSE(Ask(R"({"cmd":"battle","deck":["Sword","Sword","Sword","Sword"],)"
                     R"("foes":[{"name":"Rat"}]})")
                     .contains("error"));
    // This drag ends away from any foe, so the card must stay unplayed.
    const auto missed = Ask(R"({"cmd":"drag","from":{"entity":"HandCard0"},)"
                            R"("to":{"screenX":270,"screenY":20}})");
    EXPECT_FALSE(missed["played"].get<bool>()) << missed.dump();
    Ask(R"({"cmd":"advance","seconds":0.5})");  // the card goes back to its slot
    // Each round does one thing: it sees the win, waits or ends the turn, or plays one card. The
    // limit of 40 makes a stuck battle fail at the last check instead of running forever.
    for (int round = 0; round < 40; ++round) {
        const auto battle = Ask(R"({"cmd":"state"})")["battle"];
        // The outcome is read before anything else is touched, so the win has to show in the state
        // without a tap to dismiss it.
        if (battle["encounterIsDone"].get<bool>()) {
            EXPECT_EQ(battle["outcome"], "won") << "every foe is down";
            break;
        }
        EXPECT_EQ(battle["outcome"], "fighting");
        // On the player's turn, with less than 2 energy or no creature left, the Clock is tapped
        // to end the turn; otherwise time moves on by half a second. Both ways the next round
        // reads the state afresh.
        if (!battle["playersTurn"].get<bool>() || battle["energy"].get<int>() < 2 ||
            battle["creatures"].empty()) {
            Ask(battle["playersTurn"].get<bool>() ? R"({"cmd":"tap","entity":"Clock"})"
                                                  : R"({"cmd":"advance","seconds":0.5})");
            Ask(R"({"cmd":"advance","seconds":0.2})");
            continue;
        }
        // Empty hand slots are null. If slots 0 and 1 are empty, the loop stops at 2 and the drag
        // starts from HandCard2.
        int slot = 0;
        while (battle["hand"][slot].is_null()) {
            ++slot;
        }
        const auto played = Ask(R"({"cmd":"drag","from":{"entity":"HandCard)" +
                                std::to_string(slot) + R"("},"to":{"entity":"Creature0"}})");
        EXPECT_TRUE(played["played"].get<bool>()) << played.dump();
        Ask(R"({"cmd":"advance","seconds":0.3})");
    }
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["battle"]["outcome"], "won");
}

}  // namespace
