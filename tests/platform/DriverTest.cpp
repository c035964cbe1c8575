/*
 * Drives the game the way an outside client does: each test sends lines of JSON to the driver and
 * checks the parsed answers. What a command did is read from its own answer or from a later
 * "state" request, so the order of requests within a test matters. The fixture is built anew for
 * each test, which gives each one its own session.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/headless/Driver.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

struct DriverTest : ::testing::Test {
    testing_support::DriverSession game{7};

    // An answer that isn't valid JSON makes parse throw, which fails the test, so error answers
    // must be JSON too.
    Json Ask(const std::string& line) { return Json::parse(game.driver.Handle(line)); }
};

TEST_F(DriverTest, StateShowsTheTitleScreen) {
    const auto state = Ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "NewMenu");
    std::vector<std::string> texts;
    for (const auto& e : state["entities"]) {
        // Entities without text are skipped first, because operator[] on a const object must not
        // be given a missing key.
        if (e.contains("text")) {
            texts.push_back(e["text"]);
        }
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Vellumfall"), texts.end());
    // "v4.5", with "-DEV" in a development build, as the seed label and the uploads read it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), vf::GameManager::Version()), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Quit"), texts.end());
}

TEST_F(DriverTest, BadLinesGetAnErrorAndTheDriverGoesOn) {
    // Each line fails at a different point: syntax, a non-object, a missing or unknown command,
    // then arguments of the wrong type, out of range, absent or naming no entity.
    const std::vector<std::string> bad{"not json at all",
                                       "[1,2,3]",
                                       R"({"nocmd":1})",
                                       R"({"cmd":"dance"})",
                                       R"({"cmd":"advance","seconds":"soon"})",
                                       R"({"cmd":"advance","seconds":-1})",
                                       R"({"cmd":"tap"})",
                                       R"({"cmd":"tap","entity":"NoSuchThing"})",
                                       R"({"cmd":"pinch","scale":0})"};
    for (const auto& line : bad) {
        const auto answer = Ask(line);
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["scene"], "NewMenu");
}

TEST_F(DriverTest, TappingTheQuitButtonAsksTheGameToClose) {
    // Must be false beforehand, or the final check would prove nothing about the button.
    EXPECT_FALSE(Ask(R"({"cmd":"state"})")["quitting"].get<bool>());
    EXPECT_FALSE(Ask(R"({"cmd":"tap","screenX":5,"screenY":5})").contains("error"));
    EXPECT_FALSE(Ask(R"({"cmd":"state"})")["quitting"].get<bool>())
        << "a tap beside it does nothing";
    EXPECT_TRUE(Ask(R"({"cmd":"tap","entity":"QuitButton"})")["ok"].get<bool>());
    EXPECT_TRUE(Ask(R"({"cmd":"state"})")["quitting"].get<bool>());
}

TEST_F(DriverTest, AdvanceRunsTheClockAndHelpListsEveryCommand) {
    const auto answer = Ask(R"({"cmd":"advance","seconds":1.5})");
    EXPECT_DOUBLE_EQ(answer["time"].get<double>(), 1.5);
    const auto help = Ask(R"({"cmd":"help"})");
    std::vector<std::string> names;
    for (const auto& c : help["commands"]) {
        names.push_back(c["cmd"]);
    }
    // Extra commands in the answer pass; only a missing one fails.
    for (const char* expected :
         {"tap", "press", "move", "release", "drag", "pinch", "advance", "state", "help"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

}  // namespace
