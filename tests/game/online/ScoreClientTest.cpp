// The score client: the signature, the identifiers, the submission's form and how every kind of
// answer is logged, and the score entry screen's name handling.
#include <gtest/gtest.h>

#include "content/Player.h"
#include "engine/net/FormEncoding.h"
#include "online/OnlineKeys.h"
#include "online/PlayerName.h"
#include "online/RunInfo.h"
#include "online/ScoreRequests.h"
#include "protocol/RequestSignature.h"
#include "tests/game/online/OnlineFixture.h"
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

TEST(FormEncoding, EscapesLikeAnHtmlFormAndKeepsTheOrder) {
    EXPECT_EQ(engine::EncodeForm({{"name", "Bob the-Great"}, {"info", "<a x=\"1\">&é"}, {"b", ""}}),
              "name=Bob+the-Great&info=%3Ca+x%3D%221%22%3E%26%C3%A9&b=");
}

TEST(PlayerName, KeepsOnlyLettersDigitsSpacesAndHyphens) {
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
    return {"Bob", 1234, 7, 1, 2, "<PastRun/>"};
}

TEST_F(ScoreClientTest, SubmissionSendsTheFormInOrderSignedOverTheScore) {
    const std::string run = vf::Config::GenerateNewRunID();
    game.engine->Routines().Start(game.engine->ProcessHost(), vf::SubmitScore(Submission()));
    Advance(0.02);
    ASSERT_EQ(http->sent.size(), 1u);
    const auto& request = http->sent[0].request;
    EXPECT_EQ(request.url, "https://scores.test:5001/vellumfall/v4/highscores");
    EXPECT_EQ(request.method, engine::HttpRequest::Method::Post);
    EXPECT_EQ(request.timeoutSeconds, 5);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "Bob"}, {"score", "1234"},     {"characterClass", "7"},
        {"avatar", "1"}, {"gloryLevel", "2"},   {"deviceID", vf::Config::GetDeviceID()},
        {"runID", run},  {"info", "<PastRun/>"}};
    EXPECT_EQ(FormOf(request.body), expected);
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0].first, "X-Authorization");
    EXPECT_EQ(request.headers[0].second, "v1pRV5037k69oqzOwBFXDFQgaQmOPvodVFCHOcQlR0M=");
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "Submitting high score: name=Bob, score=1234, "
                       "characterClass=7, avatar=1, gloryLevel=2"));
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
    vf::EnterScoreManager& Screen() {
        game.engine->Scenes().Load("EnterScore");
        return dynamic_cast<vf::EnterScoreManager&>(*game.engine->CurrentScene());
    }
    std::string SentName() const { return FormOf(http->sent.at(0).request.body).at(0).second; }
};

TEST_F(EnterScoreTest, TypedNameIsCleanedStoredAndSubmittedThenTheMenuFollows) {
    auto& screen = Screen();
    screen.TextTyped("Bob_the-Great!!");
    screen.SubmitButtonPressed();
    EXPECT_FALSE(screen.Find("SubmitButton")->visible);
    EXPECT_EQ(game.engine->Preferences().GetString("playername"), "Bobthe-Great");
    Advance(0.05);
    EXPECT_EQ(SentName(), "Bobthe-Great");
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
    Advance(0.5);
    EXPECT_TRUE(http->sent.empty());
    EXPECT_EQ(game.engine->CurrentScene(), &screen);
    EXPECT_TRUE(screen.Find("SubmitButton")->visible);
}

TEST_F(EnterScoreTest, SkipSendsAnonEvenWithAStoredNameAndOnlyOnce) {
    game.engine->Preferences().SetString("playername", "Ann");
    auto& screen = Screen();
    EXPECT_EQ(screen.Find("NameField")->text, "Ann");
    screen.SkipButtonPressed();
    screen.SubmitButtonPressed();
    Advance(0.05);
    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(SentName(), "(anon)");
    EXPECT_EQ(game.engine->Preferences().GetString("playername"), "Ann");
}

TEST_F(EnterScoreTest, BackspaceTakesBackAWholeCharacter) {
    auto& screen = Screen();
    screen.TextTyped("Zoë");
    screen.BackspacePressed();
    EXPECT_EQ(screen.TypedName(), "Zo");
    screen.TextTyped(std::string(100, 'a'));
    EXPECT_EQ(screen.TypedName(), "Zo");
}

}  // namespace
