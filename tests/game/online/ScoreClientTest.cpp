// The score client: the signature, the identifiers, the submission's form and how every kind of
// answer is logged, and the score entry screen's name handling.
#include <gtest/gtest.h>

#include "content/Player.h"
#include "engine/net/FormEncoding.h"
#include "online/OnlineKeys.h"
#include "online/PlayerName.h"
#include "online/RunInfo.h"
#include "online/ScoreOutbox.h"
#include "online/ScoreRequests.h"
#include "progress/PastRun.h"
#include "protocol/RequestSignature.h"
#include "replay/ReplayRecorder.h"
#include "tests/game/online/OnlineFixture.h"
#include "ui/MainMenuManager.h"
#include "ui/online/EnterScoreManager.h"
#include "ui/online/OnlineScenes.h"

namespace {

using engine::LogLevel;
using testing_support::OnlineFixture;

TEST(RequestSignature, IsBase64OfTheDigestOfValueThenSigningText) {
    EXPECT_EQ(vf::protocol::SignValue("1234", "vellumfall-local-signing-text"),
              "v1pRV5037k69oqzOwBFXDFQgaQmOPvodVFCHOcQlR0M=");
    EXPECT_EQ(vf::protocol::SignValue("", "abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

// A space becomes +, a hyphen stays, and other special bytes become % with uppercase hex. The two
// UTF-8 bytes of é are escaped one by one, and an empty value still leaves its name and the equals
// sign.
TEST(FormEncoding, EscapesLikeAnHtmlFormAndKeepsTheOrder) {
    EXPECT_EQ(engine::EncodeForm({{"name", "Bob the-Great"}, {"info", "<a x=\"1\">&é"}, {"b", ""}}),
              "name=Bob+the-Great&info=%3Ca+x%3D%221%22%3E%26%C3%A9&b=");
}

TEST(PlayerName, KeepsOnlyLettersDigitsSpacesAndHyphens) {
    // Unwanted characters are dropped, not replaced, so the underscore leaves no gap in
    // Bobthe-Great. Tabs and newlines go too, although spaces stay, and ë disappears with both of
    // its bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Bob_the-Great!!", "Bobthe-Great"},
        {"!!!___", ""},
        {"Ann Lee 2", "Ann Lee 2"},
        {"Zoë", "Zo"},
        {"a\tb\nc", "abc"},
        {"", ""}};
    for (const auto& [typed, cleaned] : cases) {
        EXPECT_EQ(vf::CleanName(typed), cleaned) << typed;
    }
}

class ScoreClientTest : public OnlineFixture {};

// The device ID is made on the first request for it and kept in the preferences, so later calls
// and new runs give the same eight lowercase hex digits. The run ID is empty until one is
// generated, and each of the two generated here differs.
TEST_F(ScoreClientTest, DeviceIdIsMadeOnceAndRunIdChangesPerNewRun) {
    EXPECT_EQ(vf::Config::GetRunID(), "");
    const std::string device = vf::Config::GetDeviceID();
    EXPECT_EQ(device.size(), 8u);
    EXPECT_EQ(device.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(vf::Config::GetDeviceID(), device);
    EXPECT_EQ(game.engine->Preferences().GetString(vf::online_keys::DeviceID()), device);
    const std::string first = vf::Config::GenerateNewRunID();
    EXPECT_EQ(vf::Config::GetRunID(), first);
    EXPECT_NE(vf::Config::GenerateNewRunID(), first);
    EXPECT_EQ(vf::Config::GetDeviceID(), device);
}

vf::ScoreSubmission Submission() {
    return {{"Bob", 1234, 7, 1, 2, "<PastRun/>"}, {}, ""};
}

TEST_F(ScoreClientTest, SubmissionSendsTheFormInOrderSignedOverTheScore) {
    const std::string run = vf::Config::GenerateNewRunID();
    // Only starts the routine on the process host; the frames run by Advance let it send its
    // request.
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(Submission()));
    Advance(0.02);
    // Stops the test here if nothing was sent, because the next line indexes the first request.
    ASSERT_EQ(http->sent.size(), 1u);
    const auto& request = http->sent[0].request;
    // The base URL ends in a slash, and the joined address must still have just one before the
    // path.
    EXPECT_EQ(request.url, "https://scores.test:5001/vellumfall/v4/highscores");
    EXPECT_EQ(request.method, engine::HttpRequest::Method::Post);
    EXPECT_EQ(request.timeoutSeconds, 5);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "Bob"}, {"score", "1234"},     {"characterClass", "7"},
        {"avatar", "1"}, {"gloryLevel", "2"},   {"deviceID", vf::Config::GetDeviceID()},
        {"runID", run},  {"info", "<PastRun/>"}};
    // Compares vectors, so a field in the wrong position fails as much as a wrong value.
    EXPECT_EQ(FormOf(request.body), expected);
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0].first, "X-Authorization");
    // Equals SignValue for "1234" and the fixture's signing text, so the signature covers the
    // score's decimal text and not the whole body.
    EXPECT_EQ(request.headers[0].second, "v1pRV5037k69oqzOwBFXDFQgaQmOPvodVFCHOcQlR0M=");
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "Submitting high score: name=Bob, score=1234, "
                       "characterClass=7, avatar=1, gloryLevel=2"));
}

// The replay and the daily date follow the older form's fields, each only when there is one, and
// the signature stays the score's, so a server that knows only the older form reads it as before.
TEST_F(ScoreClientTest, AReplayAndADailyDateFollowTheOlderFormsFields) {
    const std::string run = vf::Config::GenerateNewRunID();
    struct Case {
        std::vector<std::uint8_t> replay;
        std::string daily;
        std::vector<std::pair<std::string, std::string>> extra;
    };
    const std::vector<Case> cases = {
        {{'V', 'F', 'R', 'P', 1, 0xff, 0}, "", {{"replay", "VkZSUAH/AA=="}}},
        {{}, "2027-01-02", {{"daily", "2027-01-02"}}},
        {{0xfb, 0xef}, "2027-01-02", {{"replay", "++8="}, {"daily", "2027-01-02"}}}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto submission = Submission();
        submission.replay = cases[i].replay;
        submission.daily = cases[i].daily;
        game.engine->Routines().Start(game.engine->ProcessHost(),
                                      vf::SubmitScore(std::move(submission)));
        Advance(0.02);
        ASSERT_EQ(http->sent.size(), i + 1);
        std::vector<std::pair<std::string, std::string>> expected = {
            {"name", "Bob"}, {"score", "1234"},     {"characterClass", "7"},
            {"avatar", "1"}, {"gloryLevel", "2"},   {"deviceID", vf::Config::GetDeviceID()},
            {"runID", run},  {"info", "<PastRun/>"}};
        expected.insert(expected.end(), cases[i].extra.begin(), cases[i].extra.end());
        const auto& request = http->sent[i].request;
        EXPECT_EQ(FormOf(request.body), expected) << i;
        EXPECT_EQ(request.headers.at(0).second, "v1pRV5037k69oqzOwBFXDFQgaQmOPvodVFCHOcQlR0M=");
        // Kept offline, it goes later with the same fields.
        http->Fail(i, "Could not connect");
        Advance(0.02);
        const auto kept = vf::ScoreOutbox::Current().Pending();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].form, expected);
        game.engine->Preferences().DeleteKey("pendingScores");
    }
}

TEST_F(ScoreClientTest, EveryKindOfAnswerIsLoggedAsItShouldBe) {
    struct Case {
        long status;
        std::string body;
        bool network;
        std::string error;
    };
    const std::vector<Case> cases = {
        {500, "oops", false, "Error posting scores! Response code: 500, body: oops"},
        {401, "bad signature", false,
         "Error posting scores! Response code: 401, body: bad signature"},
        {0, "", true, "Error posting scores! Response code: 0, body: "},
        {200, "{\"error\":\"no\"}", false,
         "Error response submitting high score: 200, response body: {\"error\":\"no\"}"},
        {201, "made", false, "Error response submitting high score: 201, response body: made"},
        {200, "{\"status\":\"ok\"}", false, ""}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        game.log.clear();
        // What an earlier case kept would go out after an accepted answer (tested below).
        game.engine->Preferences().DeleteKey("pendingScores");
        game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(Submission()));
        Advance(0.02);
        c.network ? http->Fail(i, "Could not connect") : http->Answer(i, c.status, c.body);
        Advance(0.02);
        SCOPED_TRACE(c.status);
        if (c.error.empty()) {
            EXPECT_FALSE(Logged(LogLevel::Error, "Error"));
            EXPECT_TRUE(Logged(LogLevel::Info, c.body));
        } else {
            EXPECT_TRUE(Logged(LogLevel::Error, c.error));
        }
        if (c.network) {
            // The transport's own words follow the failure.
            EXPECT_TRUE(Logged(LogLevel::Error, "Could not connect"));
        }
        EXPECT_EQ(http->InFlight(), 0u);
    }
}

TEST_F(ScoreClientTest, AScoreThatCannotGetThroughIsKeptWithItsOwnRunAndSentLater) {
    struct Case {
        long status;
        bool network;
        bool kept;
    };
    const std::vector<Case> cases = {{0, true, true},     {500, false, true},  {503, false, true},
                                     {429, false, true},  {401, false, false}, {409, false, false},
                                     {400, false, false}, {200, false, false}};
    auto& outbox = vf::ScoreOutbox::Current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        game.engine->Preferences().DeleteKey("pendingScores");
        outbox.TakeUnannounced();
        const std::size_t at = http->sent.size();
        game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(Submission()));
        Advance(0.02);
        c.network ? http->Fail(at, "Could not connect") : http->Answer(at, c.status, "{}");
        Advance(0.02);
        EXPECT_EQ(outbox.Pending().size(), c.kept ? 1u : 0u);
        EXPECT_EQ(outbox.TakeUnannounced(), c.kept) << "the player is told once";
        EXPECT_FALSE(outbox.TakeUnannounced());
    }

    // Offline: the score of the run just played is kept, with that run's identifiers.
    game.engine->Preferences().DeleteKey("pendingScores");
    const std::string firstRun = vf::Config::GenerateNewRunID();
    const std::size_t first = http->sent.size();
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(Submission()));
    Advance(0.02);
    http->Fail(first, "Could not connect");
    Advance(0.02);
    vf::Config::GenerateNewRunID();
    auto second = Submission();
    second.row.score = 99;
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(second));
    Advance(0.02);
    http->Answer(first + 1, 503, "busy");
    Advance(0.02);
    ASSERT_EQ(outbox.Pending().size(), 2u);

    // Later, while the server is still away, one try is made and both stay kept.
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SendPendingScores());
    Advance(0.02);
    ASSERT_EQ(http->sent.size(), first + 3);
    http->Fail(first + 2, "Could not connect");
    Advance(0.05);
    EXPECT_EQ(http->sent.size(), first + 3) << "the rest would fail the same way";
    EXPECT_EQ(outbox.Pending().size(), 2u);

    // Back online: the oldest goes first, signed over its own score, and then the next.
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SendPendingScores());
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SendPendingScores());
    Advance(0.02);
    ASSERT_EQ(http->sent.size(), first + 4) << "one sender at a time";
    const auto& resent = http->sent[first + 3].request;
    EXPECT_EQ(FormOf(resent.body), FormOf(http->sent[first].request.body));
    EXPECT_EQ(FormOf(resent.body).at(6), (std::pair<std::string, std::string>{"runID", firstRun}));
    EXPECT_EQ(resent.headers, http->sent[first].request.headers);
    http->Answer(first + 3, 200, "{\"status\":\"ok\"}");
    Advance(0.02);
    ASSERT_EQ(http->sent.size(), first + 5);
    EXPECT_EQ(FormOf(http->sent[first + 4].request.body).at(1).second, "99");
    http->Answer(first + 4, 409, "already stored");
    Advance(0.02);
    EXPECT_TRUE(outbox.Pending().empty()) << "a refused score is not tried for ever";
    EXPECT_FALSE(game.engine->Preferences().HasKey("pendingScores"));
}

TEST_F(ScoreClientTest, AnUnreadableListOfKeptScoresIsLoggedAndDropped) {
    game.engine->Preferences().SetString("pendingScores", "[{\"form\": 3}");
    EXPECT_TRUE(vf::ScoreOutbox::Current().Pending().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "could not be read"));
    vf::ScoreOutbox::Current().Keep({{{"name", "Ann"}}, "5"});
    ASSERT_EQ(vf::ScoreOutbox::Current().Pending().size(), 1u);
    EXPECT_EQ(vf::ScoreOutbox::Current().Pending()[0].signedValue, "5");
}

// Drives the score entry screen with real scene changes. The constructor supplies what the screen
// needs around it: a bare menu scene to move on to, a fixed run record and a player's score.
class EnterScoreTest : public OnlineFixture {
  protected:
    EnterScoreTest() {
        vf::RegisterOnlineScenes(game.engine->Scenes());
        game.engine->Scenes().Register("NewMenu", [](engine::Engine& e) {
            return std::make_unique<engine::Scene>(e, "NewMenu");
        });
        game.world.Instance<vf::MostRecentRunSource>().read = [] {
            return std::string("<PastRun/>");
        };
        vf::Player::GetInstance().score = 77;
    }
    // Loads the scene and returns it as its concrete type; the cast throws if another kind of
    // scene is current. The reference is good only until the next scene replaces it.
    vf::EnterScoreManager& Screen() {
        game.engine->Scenes().Load("EnterScore");
        return dynamic_cast<vf::EnterScoreManager&>(*game.engine->CurrentScene());
    }
    // Relies on the name being the first form field; at throws instead of reading past the end
    // when nothing was sent.
    std::string SentName() const { return FormOf(http->sent.at(0).request.body).at(0).second; }
};

TEST_F(EnterScoreTest, TypedNameIsCleanedStoredAndSubmittedThenTheMenuFollows) {
    auto& screen = Screen();
    screen.TextTyped("Bob_the-Great!!");
    screen.SubmitButtonPressed();
    // Hiding the button shows at once that the press was accepted.
    EXPECT_FALSE(screen.Find("SubmitButton")->visible);
    EXPECT_EQ(game.engine->Preferences().GetString("playername"), "Bobthe-Great");
    Advance(0.05);
    EXPECT_EQ(SentName(), "Bobthe-Great");
    // The menu comes after a short delay: the entry screen is still current after 0.05 seconds of
    // game time and gone by 0.15.
    EXPECT_EQ(game.engine->CurrentScene()->Name(), "EnterScore");
    Advance(0.1);
    EXPECT_EQ(game.engine->CurrentScene()->Name(), "NewMenu");
    // The request goes on after the screen has gone.
    EXPECT_EQ(http->InFlight(), 1u);
    http->Answer(0, 200, "{\"status\":\"ok\"}");
    Advance(0.02);
    EXPECT_EQ(http->InFlight(), 0u);
}

TEST_F(EnterScoreTest, NameOfOnlySymbolsSubmitsNothingAndStays) {
    auto& screen = Screen();
    screen.TextTyped("!!__??");
    screen.SubmitButtonPressed();
    // Well past the 0.15 seconds in which an accepted name reaches the menu, so staying here is
    // not just a matter of waiting.
    Advance(0.5);
    EXPECT_TRUE(http->sent.empty());
    EXPECT_EQ(game.engine->CurrentScene(), &screen);
    EXPECT_TRUE(screen.Find("SubmitButton")->visible);
}

TEST_F(EnterScoreTest, SkipSendsAnonEvenWithAStoredNameAndOnlyOnce) {
    // Stored before Screen() loads the scene, so that the name field can start with it.
    game.engine->Preferences().SetString("playername", "Ann");
    auto& screen = Screen();
    EXPECT_EQ(screen.Find("NameField")->text, "Ann");
    screen.SkipButtonPressed();
    // Comes after an accepted skip and must do nothing, otherwise a second request would be sent.
    screen.SubmitButtonPressed();
    Advance(0.05);
    ASSERT_EQ(http->sent.size(), 1u);
    // The parentheses would not survive CleanName, so the skip name has to bypass the cleaning. It
    // must not replace the stored name either.
    EXPECT_EQ(SentName(), "(anon)");
    EXPECT_EQ(game.engine->Preferences().GetString("playername"), "Ann");
}

TEST_F(EnterScoreTest, OfflineTheMenuSaysTheScoreWillBeSentLaterAndTheNextMenuSendsIt) {
    game.engine->Scenes().Register(
        "NewMenu", [](engine::Engine& e) { return std::make_unique<vf::MainMenuManager>(e); });
    auto& screen = Screen();
    screen.TextTyped("Ann");
    screen.SubmitButtonPressed();
    Advance(0.2);
    ASSERT_EQ(game.engine->CurrentScene()->Name(), "NewMenu") << "the menu does not wait";
    const engine::Entity* notice = game.engine->CurrentScene()->Find("ScoreKeptNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->Shown());
    http->Fail(0, "Could not connect");
    Advance(0.05);
    EXPECT_TRUE(notice->Shown());
    EXPECT_EQ(notice->text, "Your score could not be sent now.\nIt will be sent later.");
    Advance(10);
    EXPECT_FALSE(notice->Shown()) << "it goes after a while";

    // The next time the menu opens the kept score is sent, and nothing is said once it went.
    game.engine->Scenes().Load("NewMenu");
    Advance(0.02);
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_EQ(FormOf(http->sent[1].request.body), FormOf(http->sent[0].request.body));
    http->Answer(1, 200, "{\"status\":\"ok\"}");
    Advance(0.05);
    EXPECT_TRUE(vf::ScoreOutbox::Current().Pending().empty());
    EXPECT_FALSE(game.engine->CurrentScene()->Find("ScoreKeptNotice")->Shown());
}

TEST_F(EnterScoreTest, BackspaceTakesBackAWholeCharacter) {
    auto& screen = Screen();
    screen.TextTyped("Zoë");
    // ë takes two bytes in UTF-8; removing just one would leave a broken character behind Zo.
    screen.BackspacePressed();
    EXPECT_EQ(screen.TypedName(), "Zo");
    screen.TextTyped(std::string(100, 'a'));
    // Text that is too long is refused as a whole, not cut to the space left.
    EXPECT_EQ(screen.TypedName(), "Zo");
}

// The page's own text field hands over its whole text at every edit; the screen shows it in its
// field, keeps no more than a name's bytes (never half a character) and stops once it leaves.
TEST_F(EnterScoreTest, APagesTextFieldReplacesTheTypedNameWhole) {
    auto& screen = Screen();
    ASSERT_NE(screen.TextField(), nullptr);
    screen.TextTyped("Old");
    screen.TextReplaced("Zoë");
    EXPECT_EQ(screen.TypedName(), "Zoë");
    EXPECT_EQ(screen.TextField()->text, "Zoë");
    const std::string longName = std::string(vf::EnterScoreManager::MaxNameBytes - 1, 'a') + "ë";
    screen.TextReplaced(longName);
    EXPECT_EQ(screen.TypedName(), std::string(vf::EnterScoreManager::MaxNameBytes - 1, 'a'));
    screen.TextReplaced("Ann");
    screen.SubmitButtonPressed();
    screen.TextReplaced("Bob");
    EXPECT_EQ(screen.TypedName(), "Ann");
}

// The score of a finished run goes with the replay the history keeps of it, and a daily run's
// with its date; a run that left no replay goes without one, and then to the ordinary tables
// only, since the server takes no daily score it cannot replay.
TEST_F(EnterScoreTest, TheScoreGoesWithTheRunsReplayAndADailyRunsDate) {
    vf::PastRun run;
    run.characterClass = 4;
    run.floor = 2;
    run.score = 77;
    run.deathText = "Fell on floor 2";
    run.Save();
    const std::string replayName = vf::replay::ReplayRecorder::HistoryName(run);
    const engine::Bytes replay = {'V', 'F', 'R', 'P', 1, 0, 0xfe};
    auto& stored = game.engine->Preferences();
    struct Case {
        bool replayKept;
        bool daily;
        std::vector<std::pair<std::string, std::string>> extra;
    };
    for (const Case& c : {Case{true, true, {{"replay", "VkZSUAEA/g=="}, {"daily", "2027-01-02"}}},
                          Case{true, false, {{"replay", "VkZSUAEA/g=="}}}, Case{false, true, {}}}) {
        http->sent.clear();
        game.engine->Files().Delete(replayName);
        if (c.replayKept) {
            ASSERT_TRUE(game.engine->Files().WriteAtomically(replayName, replay));
        }
        const std::string runId = vf::Config::GenerateNewRunID();
        // The daily run begun today is this one, or one before it.
        stored.SetInt("dailyDate", 20270102);
        stored.SetString("dailyRunID", c.daily ? runId : "0badc0de");
        Screen().SkipButtonPressed();
        Advance(0.05);
        ASSERT_EQ(http->sent.size(), 1u);
        auto form = FormOf(http->sent[0].request.body);
        ASSERT_GE(form.size(), 8u);
        form.erase(form.begin(), form.begin() + 8);
        EXPECT_EQ(form, c.extra) << c.replayKept << c.daily;
    }
}

}  // namespace
