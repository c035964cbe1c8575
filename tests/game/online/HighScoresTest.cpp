// The high-score screens: what the loading text says for every outcome, the entries and their
// popup, and rows whose run record cannot be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "progress/PastRun.h"
#include "tests/game/online/OnlineFixture.h"
#include "ui/AddScene.h"
#include "ui/PastRunsManager.h"
#include "ui/online/OnlineScenes.h"
#include "ui/online/ScoreboardManager.h"
#include "ui/online/ScoreboardManagerV2.h"

namespace {

using testing_support::OnlineFixture;

// A readable run record with class 7 and glory level 2. Its header says utf-16 although the string
// is made of single bytes, and the reader has to accept it all the same.
const char* RunXml =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?><PastRun><didWin>false</didWin>"
    "<characterClass>7</characterClass><avatar>1</avatar><level>3</level><floor>4</floor>"
    "<gold>50</gold><encounters>6</encounters><score>99</score><gloryLevel>2</gloryLevel>"
    "<cards> - Strike</cards><altars></altars><deathText>Fell on floor 4</deathText></PastRun>";

class HighScoresTest : public OnlineFixture {
  protected:
    HighScoresTest() {
        vf::RegisterOnlineScenes(game.engine->Scenes());
        game.engine->Scenes().Register("NewMenu", [](engine::Engine& e) {
            return std::make_unique<engine::Scene>(e, "NewMenu");
        });
    }
    vf::ScoreboardManagerV2& Open() {
        game.engine->Scenes().Load("HighScoresV2");
        return dynamic_cast<vf::ScoreboardManagerV2&>(*game.engine->CurrentScene());
    }
    // Clicks a class, answers its fetch and lets the answer arrive.
    void Fetch(vf::ScoreboardManagerV2& screen, int characterClass, long status,
               const std::string& body) {
        screen.CharacterClassClicked(characterClass);
        EXPECT_EQ(screen.Find("LoadingText")->text, "loading...");
        Advance(0.02);
        http->Answer(http->sent.size() - 1, status, body);
        Advance(0.02);
    }
    // A finger down on the entity and up again a moment later.
    void Tap(const engine::Entity& entity) {
        auto& input = game.engine->CurrentScene()->Input();
        input.PointerDown(entity.WorldPosition(), game.engine->Now());
        Advance(0.05);
        input.PointerUp(entity.WorldPosition(), game.engine->Now());
        Advance(0.05);
    }
    std::string Loading() { return game.engine->CurrentScene()->Find("LoadingText")->text; }
};

TEST_F(HighScoresTest, LoadingTextForEveryOutcome) {
    struct Case {
        int characterClass;
        long status;
        std::string body;
        std::string text;
    };
    const std::string notLoaded =
        "The scores could not be loaded. Make sure you are connected to the internet.";
    // An empty list and a body without "scores" both mean that nobody has submitted yet, and class
    // -1 drops the class name from the sentence. A failed status and an unreadable body share one
    // message.
    const std::vector<Case> cases = {
        {7, 200, "{\"scores\":[]}", "Be the first to submit a high score as the Royal!"},
        {-1, 200, "{}", "Be the first to submit a high score!"},
        {1, 200, "{\"scores\":[],\"extra\":1}",
         "Be the first to submit a high score as the Viking!"},
        {3, 500, "down", notLoaded},
        {3, 200, "not json", notLoaded}};
    auto& screen = Open();
    // All cases run on the same screen, so each text also has to replace the one left by the case
    // before.
    for (const auto& c : cases) {
        Fetch(screen, c.characterClass, c.status, c.body);
        EXPECT_EQ(Loading(), c.text) << c.body;
        // The class goes into the query unchanged, so -1 is sent as characterClass=-1.
        EXPECT_EQ(http->sent.back().request.url,
                  "https://scores.test:5001/vellumfall/v4/highscores?characterClass=" +
                      std::to_string(c.characterClass));
    }
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Error getting scores! Response code: 500, body: down"));
}

TEST_F(HighScoresTest, RowsBecomeEntriesEvenWhenTheirRecordIsUnreadable) {
    auto& screen = Open();
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({{"name", "Ann"}, {"score", 99}, {"characterClass", 0}, {"info", RunXml}});
    rows.push_back({{"name", "Bob"}, {"score", 50}, {"info", "<PastRun><unclosed>"}});
    rows.push_back({{"name", "Cy"}, {"score", "12"}});
    rows.push_back(42);
    Fetch(screen, 7, 200, nlohmann::json{{"scores", rows}}.dump());
    EXPECT_FALSE(screen.Find("LoadingText")->visible);
    EXPECT_FLOAT_EQ(screen.ContentHeight(), 100 + 90 * 4);
    auto* first = screen.Find("ScoreEntry0");
    auto* second = screen.Find("ScoreEntry1");
    ASSERT_TRUE(first && second && screen.Find("ScoreEntry3"));
    EXPECT_FLOAT_EQ(second->position.y - first->position.y, 90);
    EXPECT_EQ(first->Find("Name")->text, "Ann");
    EXPECT_EQ(first->Find("Score")->text, "99");
    // The record's class and glory, not the row's.
    EXPECT_EQ(first->Find("Avatar")->picture, "Characters/Royal-1");
    EXPECT_TRUE(first->Find("Glory1") && !first->Find("Glory2"));
    EXPECT_EQ(second->Find("Name")->text, "Bob");
    EXPECT_EQ(second->Find("Avatar"), nullptr);
    EXPECT_EQ(screen.Find("ScoreEntry2")->Find("Score")->text, "0");

    EXPECT_FALSE(screen.Find("PastRunPopup")->visible);
    Tap(*first);
    ASSERT_TRUE(screen.Find("PastRunPopup")->visible);
    EXPECT_EQ(screen.Find("PopupTitle")->text, "Level 3 Royal");
}

// One popup for both screens: a record opened from the history and from a high-score row shows
// the same title, numbers column, cards text and portrait.
TEST_F(HighScoresTest, AnEntryOpensTheHistorysRunPopupWithTheSameTexts) {
    vf::PastRun run;
    run.characterClass = 3;
    run.avatar = 1;
    run.level = 4;
    run.floor = 5;
    run.gold = 31;
    run.encounters = 7;
    run.score = 205;
    run.cards = " - Defend\n - Strike x 2\n";
    run.altars = "\nAltars:\n - Altar of Haste";
    run.deathText = "Withered heartlessly on floor 5";
    run.Save();
    vf::AddScene<vf::PastRunsManager>(game.engine->Scenes());
    const auto popupOf = [this](const std::string& sceneName, const std::string& entry) {
        auto* scene = game.engine->CurrentScene();
        EXPECT_EQ(scene->Name(), sceneName);
        Tap(*scene->Find(entry));
        EXPECT_TRUE(scene->Find("PastRunPopup")->visible) << sceneName;
        return std::vector<std::string>{
            scene->Find("PopupTitle")->text, scene->Find("PopupNumbers")->text,
            scene->Find("PopupCards")->text, scene->Find("PopupPortrait")->picture};
    };
    game.engine->Scenes().Load(vf::PastRunsManager::SceneName);
    const auto history = popupOf(vf::PastRunsManager::SceneName, "PastRunEntry0");
    const std::vector<std::string> expected = {
        "Level 4 Bishop", "Died\n31\n7\n205",
        "Cards:\n - Defend\n - Strike x 2\n\nAltars:\n - Altar of Haste", "Characters/Bishop-1"};
    EXPECT_EQ(history, expected);
    auto& screen = Open();
    const nlohmann::json row = {
        {"name", "Ann"}, {"score", 205}, {"info", vf::PastRun::SerializeToString(run)}};
    Fetch(screen, 3, 200, nlohmann::json{{"scores", {row}}}.dump());
    EXPECT_EQ(popupOf(vf::ScoreboardManagerV2::SceneName, "ScoreEntry0"), history);
}

// Rows of answers that say whether they are verified, and of older servers that do not.
TEST_F(HighScoresTest, EachEntrySaysWhetherTheServerVerifiedItsRun) {
    auto& screen = Open();
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({{"name", "Ann"}, {"score", 99}, {"info", RunXml}, {"verified", true}});
    rows.push_back({{"name", "Bob"}, {"score", 50}, {"info", RunXml}, {"verified", false}});
    rows.push_back({{"name", "Cy"}, {"score", 12}, {"info", RunXml}});
    rows.push_back({{"name", "Di"}, {"score", 7}, {"info", RunXml}, {"verified", "yes"}});
    Fetch(screen, vf::ScoreboardManagerV2::AllClasses, 200,
          nlohmann::json{{"scores", rows}}.dump());
    const std::vector<std::string> expected = {"verified", "unverified", "unverified",
                                               "unverified"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(screen.Find("ScoreEntry" + std::to_string(i))->Find("Verified")->text,
                  expected[i])
            << i;
    }
    EXPECT_TRUE(screen.Find("VerifiedLegend")->Shown());
    // No rows, nothing to explain.
    Fetch(screen, 2, 200, "{\"scores\":[]}");
    EXPECT_FALSE(screen.Find("VerifiedLegend")->Shown());
}

TEST_F(HighScoresTest, TheDailyTableIsTodaysByUtc) {
    auto& screen = Open();
    struct Case {
        std::int64_t millis;
        const char* query;
        const char* title;
    };
    // 2027-01-02 23:59:59.999 UTC and a millisecond later.
    for (const Case& c : {Case{1798934399999, "?daily=2027-01-02", "Today's daily run: Soothsayer"},
                          Case{1798934400000, "?daily=2027-01-03", "Today's daily run: Hoodlum"}}) {
        game.timeSource->Set(c.millis);
        screen.DailyTableClicked();
        Advance(0.02);
        EXPECT_EQ(http->sent.back().request.url,
                  std::string("https://scores.test:5001/vellumfall/v4/highscores") + c.query);
        EXPECT_EQ(screen.Find("TableTitle")->text, c.title);
    }
    http->Answer(http->sent.size() - 1, 200, "{\"scores\":[]}");
    Advance(0.02);
    EXPECT_EQ(Loading(), vf::ScoreboardManagerV2::NoDailyScoresText);
}

// A long table at the shortest screen: a drag moves it and opens nothing, a tap then opens the
// entry under the finger, and Back stays where a finger reaches it.
TEST_F(HighScoresTest, ALongTableScrollsByDragWithoutPickingARow) {
    auto& screen = Open();
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 30; ++i) {
        rows.push_back(
            {{"name", "Player" + std::to_string(i)}, {"score", 1000 - i}, {"info", RunXml}});
    }
    Fetch(screen, 7, 200, nlohmann::json{{"scores", rows}}.dump());
    const auto& list = screen.List();
    const auto* back = screen.Find("BackButton");
    const auto shownEntries = [&] {
        std::vector<int> shown;
        for (int i = 0; i < 30; ++i) {
            const auto* entry = screen.Find("ScoreEntry" + std::to_string(i));
            if (entry->Shown()) {
                shown.push_back(i);
                const float y = entry->WorldPosition().y;
                // Wholly inside the band, clear of Back.
                EXPECT_GE(y - entry->size.y / 2, list.Top()) << i;
                EXPECT_LE(y + entry->size.y / 2, list.Bottom()) << i;
            }
        }
        return shown;
    };
    EXPECT_LT(list.Bottom(), back->WorldPosition().y - back->size.y / 2);
    const auto first = shownEntries();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LT(first.back(), 29);
    EXPECT_NEAR(
        screen.Find("ScoreListBar")->WorldPosition().y - screen.Find("ScoreListBar")->size.y / 2,
        list.Top(), 0.01);

    // Drag upwards by 450 pixels, a frame at a time, starting on an entry.
    auto& input = screen.Input();
    const engine::Vec2 start = screen.Find("ScoreEntry3")->WorldPosition();
    input.PointerDown(start, game.engine->Now());
    Advance(0.02);
    for (int step = 1; step <= 9; ++step) {
        input.PointerMove(start - engine::Vec2{0, 50.0f * static_cast<float>(step)},
                          game.engine->Now());
        Advance(0.02);
    }
    input.PointerUp(start - engine::Vec2{0, 450}, game.engine->Now());
    Advance(0.05);
    EXPECT_FALSE(screen.Find("PastRunPopup")->visible) << "a drag opens no entry";
    EXPECT_FLOAT_EQ(list.Scrolled(), 450);
    const auto scrolled = shownEntries();
    EXPECT_EQ(scrolled.front(), 5) << "five entries of 90 went by";

    // A tap opens the entry under the finger.
    Tap(*screen.Find("ScoreEntry" + std::to_string(scrolled.front())));
    EXPECT_TRUE(screen.Find("PastRunPopup")->visible);
    screen.Find("PastRunPopup")->visible = false;

    // The wheel: a notch towards the player goes one entry down, away from him one back up.
    input.Wheel(-1);
    Advance(0.02);
    EXPECT_FLOAT_EQ(list.Scrolled(), 540);
    input.Wheel(2);
    Advance(0.02);
    EXPECT_FLOAT_EQ(list.Scrolled(), 360);

    // Far past the end, in one quick flick between two frames: the last entry comes to rest
    // inside the band.
    input.PointerDown(start, game.engine->Now());
    input.PointerMove(start - engine::Vec2{0, 1000}, game.engine->Now());
    input.PointerUp(start - engine::Vec2{0, 3000}, game.engine->Now());
    Advance(0.02);
    EXPECT_FLOAT_EQ(list.Scrolled(), list.Extent());
    EXPECT_EQ(shownEntries().back(), 29);
    // The bar beside the list has come down to the band's foot.
    const auto* bar = screen.Find("ScoreListBar");
    ASSERT_TRUE(bar->Shown());
    EXPECT_NEAR(bar->WorldPosition().y + bar->size.y / 2, list.Bottom(), 0.01);
    EXPECT_NEAR(bar->size.y,
                (list.Bottom() - list.Top()) * (list.Bottom() - list.Top()) / (30 * 90), 0.01);
    EXPECT_TRUE(back->Shown());

    // Let go between two entries: the list settles on the nearer one, whole at the top.
    const auto dragBy = [&](float dy) {
        input.PointerDown(start, game.engine->Now());
        input.PointerMove(start + engine::Vec2{0, dy}, game.engine->Now());
        Advance(0.02);
        input.PointerUp(start + engine::Vec2{0, dy}, game.engine->Now());
        Advance(0.02);
    };
    dragBy(5000);
    EXPECT_FLOAT_EQ(list.Scrolled(), 0);
    for (const auto& [dy, settled] :
         {std::pair{-130.0f, 90.0f}, std::pair{-50.0f, 180.0f}, std::pair{40.0f, 180.0f}}) {
        dragBy(dy);
        EXPECT_FLOAT_EQ(list.Scrolled(), settled) << dy;
        EXPECT_EQ(shownEntries().front(), static_cast<int>(settled / 90));
    }
}

TEST_F(HighScoresTest, BackReturnsToTheClassesThenToTheMenu) {
    auto& screen = Open();
    Fetch(screen, 2, 200, "{\"scores\":[{\"name\":\"A\",\"score\":1}]}");
    screen.BackButtonTapped();
    Advance(0.05);
    // Going back is delayed: the class screen is still hidden after 0.05 and has to be there after
    // 0.11 in total.
    EXPECT_FALSE(screen.Find("ClassScreen")->visible);
    Advance(0.06);
    EXPECT_TRUE(screen.Find("ClassScreen")->visible);
    screen.BackButtonTapped();
    // The same delay applies to leaving for the menu, so the scene is read only after 0.12.
    Advance(0.12);
    EXPECT_EQ(game.engine->CurrentScene()->Name(), "NewMenu");
}

TEST_F(HighScoresTest, OlderScreenFillsTwoColumnsOrSaysWhy) {
    struct Case {
        long status;
        std::string body;
        std::string names;
        std::string scores;
    };
    // Every entry ends with a line break in both columns, which keeps names and scores level.
    // Messages go into the names column and leave the scores empty.
    const std::vector<Case> cases = {
        {200, "{\"scores\":[{\"name\":\"A\",\"score\":5},{\"name\":\"B\",\"score\":3}]}", "A\nB\n",
         "5\n3\n"},
        {200, "{\"scores\":[]}", "No high scores have been submitted.", ""},
        {404, "", "The scores could not be loaded. Make sure you are connected to the internet.",
         ""}};
    for (const auto& c : cases) {
        // Loading the scene is enough to send the request, with no class to click. Each case loads
        // it again and so gets a request of its own.
        game.engine->Scenes().Load("HighScores");
        Advance(0.02);
        http->Answer(http->sent.size() - 1, c.status, c.body);
        Advance(0.02);
        auto* scene = game.engine->CurrentScene();
        // This screen asks for all classes together, so the address has no characterClass query.
        EXPECT_EQ(http->sent.back().request.url,
                  "https://scores.test:5001/vellumfall/v4/highscores");
        EXPECT_EQ(scene->Find("NamesText")->text, c.names);
        EXPECT_EQ(scene->Find("ScoresText")->text, c.scores);
    }
}

}  // namespace
