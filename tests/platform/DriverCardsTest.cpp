/*
 * Checks the "cards" command, which answers with a class's starting deck and its library at a
 * glory level. The fixture adds only the card commands, and no battle or run is started. Names and
 * Find pick the parts to compare out of the JSON answer. One test looks past the answers at the
 * shared run and player, which the command must leave as they were.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Player.h"
#include "platform/headless/CardCommands.h"
#include "run/GameManager.h"
#include "support/DriverSession.h"

namespace {

using Json = nlohmann::json;

// The card catalogue asked for through driver lines.
struct DriverCardsTest : ::testing::Test {
    testing_support::DriverSession game{5};

    void SetUp() override { vf::AddCardCommands(game.driver); }
    Json Ask(const Json& command) { return game.Ask(command); }
    // Order and repeats are kept, so comparing the result with a list also checks how many of each
    // card there are.
    static std::vector<std::string> Names(const Json& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) {
            names.push_back(card["name"]);
        }
        return names;
    }
    // Gives the first card of that name, or null when there is none, which then equals none of the
    // expected values.
    static Json Find(const Json& cards, const std::string& name) {
        for (const auto& card : cards) {
            if (card["name"] == name) {
                return card;
            }
        }
        return nullptr;
    }
};

TEST_F(DriverCardsTest, ListsTheDeckAndEveryCardForTheClassAndGlory) {
    const auto viking = Ask({{"cmd", "cards"}, {"class", "Viking"}, {"glory", "Two"}});
    ASSERT_FALSE(viking.contains("error")) << viking.dump();
    EXPECT_EQ(viking["class"], "Viking");
    EXPECT_EQ(viking["glory"], "Two");
    EXPECT_EQ(Names(viking["deck"]),
              (std::vector<std::string>{"Sword", "Sword", "Sword", "Shield", "Shield", "Flask",
                                        "Fury Strike", "Fatigue"}));
    // An ASSERT, because the checks below index the list directly: with 80 cards the last one is
    // at 79.
    ASSERT_EQ(viking["library"].size(), 80u);
    EXPECT_EQ(viking["library"][0]["name"], "Flask");
    EXPECT_EQ(viking["library"][79]["name"], "Cursed Imp");
    EXPECT_EQ(Find(viking["library"], "Sword")["text"],
              "Deals 8-14 (current: 8) physical damage. ");
    const auto grapple = Find(viking["library"], "Grapple");
    // Costs are strings, since a card may cost "X"; a plain number therefore reads "2" further
    // down.
    EXPECT_EQ(grapple["cost"], "X");
    EXPECT_EQ(grapple["discoverable"], true);
    EXPECT_EQ(grapple["shopCost"], 40);
    EXPECT_EQ(Find(viking["library"], "Fatigue")["discoverable"], false);

    // The class may also be given by number, and a request without a glory level is answered for
    // "Normal".
    const auto crusader = Ask({{"cmd", "cards"}, {"class", 0}});
    EXPECT_EQ(crusader["glory"], "Normal");
    EXPECT_EQ(crusader["deck"].size(), 7u);
    EXPECT_EQ(Find(crusader["deck"], "Polish Armor")["text"],
              "Increases your block by 10. Exhaust. ");

    const auto nomad = Ask({{"cmd", "cards"}, {"class", "Nomad"}});
    EXPECT_EQ(Find(nomad["library"], "Long Bow")["cost"], "2");
}

TEST_F(DriverCardsTest, TheCatalogueLeavesTheRunAlone) {
    auto& run = vf::GameManager::Run();
    // Royal and One differ from the Bishop and 3 asked for below, so a command that wrote to the
    // run would be noticed.
    run.characterClass = vf::CharacterClass::Royal;
    run.currentGloryLevel = vf::GloryLevel::One;
    Ask({{"cmd", "cards"}, {"class", "Bishop"}, {"glory", 3}});
    EXPECT_EQ(run.characterClass, vf::CharacterClass::Royal);
    EXPECT_EQ(run.currentGloryLevel, vf::GloryLevel::One);
    // This has to come before the test's own GetInstance call, after which a player exists.
    EXPECT_FALSE(vf::Player::isInitialized());

    auto& hero = vf::Player::GetInstance();
    hero.gold = 77;
    Ask({{"cmd", "cards"}, {"class", "Viking"}});
    // The same address shows that the player was not replaced, the gold that it was not changed.
    EXPECT_EQ(&vf::Player::GetInstance(), &hero);
    EXPECT_EQ(hero.gold, 77);
}

TEST_F(DriverCardsTest, BadArgumentsAreAnsweredWithAnError) {
    // Glory 3 is accepted in the test above, so 4 is the first number past it.
    for (const Json& args : {Json{{"class", "Wizard"}}, Json{{"class", 8}},
                             Json{{"glory", "Legendary"}}, Json{{"glory", 4}}}) {
        Json command = args;
        command["cmd"] = "cards";
        EXPECT_TRUE(Ask(command).contains("error")) << args.dump();
    }
}

}  // namespace
