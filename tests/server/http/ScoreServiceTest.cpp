/*
 * Sends scores, logs and run statistics to a running server over loopback TLS and checks the
 * status, the lists it returns and what the store holds. Each fixture test has its own server,
 * store and clock, so rate limit tokens and stored runs do not carry over between tests. Tokens
 * return only as the test moves the clock, which makes the limits independent of real time. Tests
 * that need other limits, a failing store or allowed web origins build a second server or do
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/DailyRun.h"
#include "server/SqliteScoreStore.h"
#include "server/support/RawClient.h"
#include "server/support/Submissions.h"
#include "server/support/TestServer.h"

namespace vf::server {
namespace {

using testing::HonestRun;
using testing::PostScore;
using testing::ScoreForm;
using testing::SignedBy;

// The service over loopback TLS on an embedded store, with a clock the test moves.
class ScoreServiceTest : public ::testing::Test {
  protected:
    ServiceOptions Options() {
        ServiceOptions options;
        options.signingText = testing::kSigningText;
        // A limit is a burst followed by the tokens that return per minute. The device limits are
        // small enough to reach in a few posts, while the address limits are 1000 because all
        // requests here come from one loopback address.
        options.scoreLimit = {3, 1};
        options.scoreAddressLimit = {1000, 1};
        options.telemetryLimit = {2, 1};
        options.telemetryAddressLimit = {1000, 1};
        options.threads = 4;
        options.clock = [this] { return now.load(); };
        return options;
    }

    // Insists on status 200, so queries that should be refused call client->Get directly.
    nlohmann::json List(const std::string& query) {
        const auto result = client->Get(std::string(kHighScoresPath) + query);
        EXPECT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200);
        return nlohmann::json::parse(result->body);
    }

    // The victory's statistics line, signed with the run identifier 11111111.
    static httplib::Params StatsForm() {
        // Not every value is a number: cardsPlayed is "n/a", and the form is still accepted when
        // it is rightly signed.
        return {{"runID", "11111111"},   {"deviceID", "0a1b2c3d"}, {"version", "v4.5"},
                {"characterClass", "2"}, {"gloryLevel", "1"},      {"encounter", "victory"},
                {"startHealth", "40"},   {"endHealth", "12"},      {"maxHealth", "50"},
                {"floorIdx", "9"},       {"turnsTaken", "0"},      {"cardsPlayed", "n/a"}};
    }

    void ExpectNothingStored() {
        const StoreCounts counts = store.Counts();
        EXPECT_EQ(counts.scores, 0u);
        EXPECT_EQ(counts.logs, 0u);
        EXPECT_EQ(counts.runStats, 0u);
    }

    // Atomic because the server's threads read the clock while the test changes it. It is declared
    // before the server, as are the folder and the store, so that all of them outlive it.
    std::atomic<double> now{100};
    testing::TempDir folder;
    SqliteScoreStore store{(folder.path / "scores.db").string()};
    testing::TestServer server{store, Options()};
    std::unique_ptr<httplib::Client> client = server.Client();
};

TEST_F(ScoreServiceTest, ASubmittedScoreShowsInItsClassAndOverall) {
    // Class 7 with 30 gold at glory level 2 scores 450, three times the 150 that the same run
    // earns at level 0.
    const auto run = HonestRun(7, 30, 2);
    const auto result =
        PostScore(*client, ScoreForm(run, "Bob_the-Great!!", "0a1b2c3d", "11111111"));
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body.find("error"), std::string::npos);

    const auto royal = List("?characterClass=7")["scores"];
    ASSERT_EQ(royal.size(), 1u);
    // The underscore and the exclamation marks are dropped from the name, and the hyphen stays.
    EXPECT_EQ(royal[0]["name"], "Bobthe-Great");
    EXPECT_EQ(royal[0]["score"], 450);
    EXPECT_EQ(royal[0]["characterClass"], 7);
    EXPECT_EQ(royal[0]["avatar"], 0);
    EXPECT_EQ(royal[0]["gloryLevel"], 2);
    EXPECT_EQ(royal[0]["info"], protocol::WriteRunRecord(run));
    EXPECT_TRUE(List("?characterClass=6")["scores"].empty());
    // Class -1 asks for all classes together.
    EXPECT_EQ(List("?characterClass=-1")["scores"].size(), 1u);
    EXPECT_EQ(royal[0]["verified"], false) << "posted without a replay";
    // The older single list: names and scores, and whether each was verified.
    EXPECT_EQ(List("")["scores"],
              nlohmann::json::parse(R"([{"name":"Bobthe-Great","score":450,"verified":false}])"));
}

// A daily run's score goes to its date's table, and only when its replay is that date's run.
TEST_F(ScoreServiceTest, ADailyScoreGoesToItsDatesTableOnlyAsThatDatesRun) {
    const auto day = *protocol::ParseDailyDate("2027-01-02");
    // Puts the server's clock one hour into the date being played: whole days times 86400 seconds,
    // plus 3600.
    now = static_cast<double>(protocol::DaysSinceEpoch(day) * 86400 + 3600);
    // The date decides the class, so the submitted run has to use it too.
    const int dailyClass = protocol::DailyRunFor(day).characterClass;
    auto daily = ScoreForm(HonestRun(dailyClass, 30), "Dee", "0a1b2c3d", "11111111");
    daily.emplace("replay", testing::DailyReplay("2027-01-02"));
    daily.emplace("daily", "2027-01-02");
    // Names the same date but carries a replay made with another seed. Its run identifier differs,
    // so the refusal cannot be taken for that of a resent run.
    auto otherSeed = ScoreForm(HonestRun(dailyClass, 40), "Sly", "0a1b2c3d", "22222222");
    otherSeed.emplace("replay", testing::DailyReplay("2027-01-02", 5));
    otherSeed.emplace("daily", "2027-01-02");
    ASSERT_EQ(PostScore(*client, daily)->status, 200);
    const auto refused = PostScore(*client, otherSeed);
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(refused->body.find("not the daily run"), std::string::npos) << refused->body;

    const auto table = List("?daily=2027-01-02")["scores"];
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0]["name"], "Dee");
    EXPECT_EQ(table[0]["verified"], false) << "until a worker played it";
    EXPECT_TRUE(List("?daily=2027-01-01")["scores"].empty());
    EXPECT_TRUE(List("?characterClass=" + std::to_string(dailyClass))["scores"].empty())
        << "the daily run has its own table";
    // A date that cannot be parsed is an error, unlike a date without scores, which gives an empty
    // list.
    EXPECT_EQ(client->Get(std::string(kHighScoresPath) + "?daily=tomorrow")->status, 400);
}

TEST_F(ScoreServiceTest, ListsTheBest100FirstPerClass) {
    ServiceOptions options = Options();
    options.scoreLimit = {1000, 1};
    testing::TempDir otherFolder;
    SqliteScoreStore bigStore((otherFolder.path / "scores.db").string());
    // Rows go straight into the store, past the service's checks and rate limits. Scores run from
    // 0 to 119, so the best hundred are 119 down to 20.
    for (int i = 0; i < 120; ++i) {
        bigStore.AddScore({{"p" + std::to_string(i), i, 4, 0, 0, "<PastRun/>"},
                           "0a1b2c3d",
                           std::to_string(10000000 + i)});
    }
    testing::TestServer bigServer(bigStore, options);
    const auto result = bigServer.Client()->Get(std::string(kHighScoresPath) + "?characterClass=4");
    ASSERT_TRUE(result);
    const auto rows = nlohmann::json::parse(result->body)["scores"];
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front()["score"], 119);
    EXPECT_EQ(rows.back()["score"], 20);
}

TEST_F(ScoreServiceTest, RefusesBadClassFilters) {
    // The numbers 8 and -2 lie just outside the accepted range of -1 to 7. Text and an empty value
    // are refused as well, rather than read as some class.
    for (const char* query :
         {"?characterClass=8", "?characterClass=-2", "?characterClass=x", "?characterClass="}) {
        const auto result = client->Get(std::string(kHighScoresPath) + query);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << query;
    }
}

TEST_F(ScoreServiceTest, RefusesEveryPostWithoutTheRightSignatureAndStoresNothing) {
    const auto score = ScoreForm(HonestRun(1, 30), "Ann", "0a1b2c3d", "11111111");
    const httplib::Params log{{"deviceID", "0a1b2c3d"}, {"version", "v4.5"}, {"payload", "{}"}};
    // What must be signed depends on the path: the score's value for a score, the device
    // identifier for a log and the run identifier for statistics. The run here scores 150, so the
    // third case fails on its signing text alone.
    const struct {
        const char* path;
        httplib::Params form;
        httplib::Headers headers;
        const char* why;
    } cases[] = {
        {kHighScoresPath, score, {}, "no header"},
        {kHighScoresPath, score, SignedBy("151"), "signed over another score"},
        {kHighScoresPath, score, SignedBy("150", "wrong text"), "another signing text"},
        {kLogsPath, log, SignedBy("ffffffff"), "log signed for another device"},
        {kLogsPath, log, {{"X-Authorization", "garbage"}}, "garbage"},
        {kRunStatsPath, StatsForm(), SignedBy("0a1b2c3d"), "statistics signed by the device"},
    };
    for (const auto& c : cases) {
        const auto result = client->Post(c.path, c.headers, c.form);
        ASSERT_TRUE(result) << c.why;
        EXPECT_EQ(result->status, 401) << c.why;
    }
    ExpectNothingStored();
}

TEST_F(ScoreServiceTest, RefusesForgedAndOversizedScores) {
    // The score no longer matches the run's own numbers. The answer is 400 and not 401, so the
    // refusal concerns the score and not the signature.
    auto forged = HonestRun(1, 30);
    forged.score = 99999;
    const auto honest = ScoreForm(HonestRun(1, 30), "Ann", "0a1b2c3d", "11111111");
    auto longName = honest;
    longName.find("name")->second = std::string(200, 'a');

    EXPECT_EQ(PostScore(*client, ScoreForm(forged, "Ann", "0a1b2c3d", "11111111"))->status, 400);
    EXPECT_EQ(PostScore(*client, longName)->status, 413);
    // A body far beyond any form is refused before it is read: the length alone is enough.
    testing::RawClient raw(server.Port());
    ASSERT_TRUE(raw.Handshake());
    // Only the header is sent, with a length one byte over the limit. A server that waited for the
    // body would not answer within the five seconds.
    ASSERT_TRUE(raw.Send(std::string("POST ") + kHighScoresPath +
                         " HTTP/1.1\r\nHost: localhost\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                         std::to_string(ScoreService::MaxBodyBytes() + 1) + "\r\n\r\n"));
    EXPECT_EQ(raw.Status(std::chrono::seconds(5)), 413);
    ExpectNothingStored();
}

TEST_F(ScoreServiceTest, RefusesWhatIsNotAForm) {
    const auto result =
        client->Post(kHighScoresPath, SignedBy("150"), R"({"score":150})", "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 415);
    ExpectNothingStored();
}

TEST_F(ScoreServiceTest, StoresAResentRunOnce) {
    const auto form = ScoreForm(HonestRun(2, 30), "Ann", "0a1b2c3d", "11111111");
    EXPECT_EQ(PostScore(*client, form)->status, 200);
    // The same run identifier is recognised as a repeat. Two posts stay within the device's burst
    // of three, so the limit does not answer first.
    EXPECT_EQ(PostScore(*client, form)->status, 409);
    EXPECT_EQ(store.Counts().scores, 1u);
}

TEST_F(ScoreServiceTest, LimitsEachDeviceUntilItsTokensReturn) {
    const auto run = HonestRun(2, 30);
    // Each post gets its own run identifier, since a repeated one would be answered with 409 and
    // hide what the limit does.
    auto post = [&](const std::string& device, int runNumber) {
        return PostScore(*client,
                         ScoreForm(run, "Ann", device, std::to_string(10000000 + runNumber)))
            ->status;
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(post("0a1b2c3d", i), 200) << i;
    }
    EXPECT_EQ(post("0a1b2c3d", 3), 429);
    // Another device has its own tokens and is not held up by the first.
    EXPECT_EQ(post("ffffffff", 4), 200);
    now = now + 61;  // one score a minute comes back
    // At one token a minute, 61 seconds bring back just over one. This post spends it and the next
    // is refused, which leaves 3 + 1 + 1 = 5 stored scores.
    EXPECT_EQ(post("0a1b2c3d", 5), 200);
    EXPECT_EQ(post("0a1b2c3d", 6), 429);
    EXPECT_EQ(store.Counts().scores, 5u);
}

// The device identifier is the client's own word; the network address is not.
TEST_F(ScoreServiceTest, LimitsEachAddressHoweverManyDevicesItClaims) {
    ServiceOptions options = Options();
    // The device limit is raised out of the way, so only the address limit of 4 can refuse a post.
    options.scoreLimit = {1000, 1};
    options.scoreAddressLimit = {4, 1};
    testing::TempDir otherFolder;
    SqliteScoreStore otherStore((otherFolder.path / "scores.db").string());
    testing::TestServer limited(otherStore, options);
    const auto otherClient = limited.Client();
    const auto post = [&](int device) {
        // Eight hexadecimal digits and the terminating null fill the nine bytes. The same text
        // serves as device and run identifier, so every post is a new run from a new device.
        char id[9];
        std::snprintf(id, sizeof(id), "%08x", 0xa0000000u + static_cast<unsigned>(device));
        return PostScore(*otherClient, ScoreForm(HonestRun(2, 30), "Ann", id, id));
    };
    for (int device = 0; device < 4; ++device) {
        EXPECT_EQ(post(device)->status, 200) << device;
    }
    const auto refused = post(4);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    // The text has to name the address, because a device over its limit is answered with 429 too.
    EXPECT_NE(refused->body.find("address"), std::string::npos) << refused->body;
    EXPECT_EQ(otherStore.Counts().scores, 4u);
}

TEST_F(ScoreServiceTest, StoresSignedTelemetry) {
    const httplib::Params log{
        {"deviceID", "0a1b2c3d"},
        {"version", "v4.5"},
        {"payload", R"({"condition":"Can't load current floor!",)"
                    R"("stackTrace":"","deviceModel":"","deviceType":"Desktop"})"}};
    const httplib::Params stats = StatsForm();
    // Logs and statistics draw on the same two tokens of the device, although the two posts are
    // signed over different identifiers.
    EXPECT_EQ(client->Post(kLogsPath, SignedBy("0a1b2c3d"), log)->status, 200);
    EXPECT_EQ(client->Post(kRunStatsPath, SignedBy("11111111"), stats)->status, 200);
    // The second telemetry token of the device is spent; the third post waits for a refill.
    EXPECT_EQ(client->Post(kLogsPath, SignedBy("0a1b2c3d"), log)->status, 429);
    const StoreCounts counts = store.Counts();
    EXPECT_EQ(counts.logs, 1u);
    EXPECT_EQ(counts.runStats, 1u);
}

TEST_F(ScoreServiceTest, AQueryStringAddsNoFieldToAPost) {
    auto form = ScoreForm(HonestRun(2, 30), "Ann", "0a1b2c3d", "11111111");
    // Copied before the erase, which destroys the field it is read from.
    const std::string score = form.find("score")->second;
    form.erase("score");
    const auto result =
        client->Post(std::string(kHighScoresPath) + "?score=" + score, SignedBy(score), form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    ExpectNothingStored();
}

// A store whose database is gone.
class BrokenStore : public ScoreStore {
  public:
    // The word in the exception is what the test later looks for in the log.
    AddOutcome AddScore(const ScoreSubmission&) override { throw std::runtime_error("gone"); }
    std::vector<ScoreRow> TopScores(std::optional<int>, int) override {
        throw std::runtime_error("gone");
    }
    void AddLog(const LogReport&) override { throw std::runtime_error("gone"); }
    void AddRunStats(const RunStats&) override { throw std::runtime_error("gone"); }
    StoreCounts Counts() override { return {}; }
    bool TakeToken(const std::string&, RateLimit, double) override {
        throw std::runtime_error("gone");
    }
    // Does not throw, so it cannot add a failure of its own to the lines the test counts.
    void ForgetFullBuckets(const std::string&, double) override {}
    std::vector<ScoreRow> TopScoresOfDay(const std::string&, int) override {
        throw std::runtime_error("gone");
    }
    std::optional<VerifyJob> TakeJob(double, double) override { throw std::runtime_error("gone"); }
    bool FinishJob(const VerifyJob&, const JobOutcome&) override {
        throw std::runtime_error("gone");
    }
    std::vector<RefusedReplay> RefusedReplays(int) override { throw std::runtime_error("gone"); }
};

TEST(ScoreServiceFailureTest, AFailingStoreAnswers500AndTheServerGoesOn) {
    BrokenStore store;
    std::vector<std::string> logged;
    std::mutex loggedMutex;
    ServiceOptions options;
    options.signingText = testing::kSigningText;
    // The server calls this from its own threads, so the list is locked here and again when the
    // test reads it. Both the list and its mutex are declared before the server and outlive it.
    options.log = [&](const std::string& line) {
        std::lock_guard lock(loggedMutex);
        logged.push_back(line);
    };
    testing::TestServer server(store, options);
    const auto client = server.Client();
    // The second round shows that the server still answers after its first failures.
    for (int i = 0; i < 2; ++i) {
        const auto posted =
            PostScore(*client, ScoreForm(HonestRun(2, 30), "Ann", "0a1b2c3d", "11111111"));
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->status, 500);
        EXPECT_NE(posted->body.find("error"), std::string::npos);
        const auto listed = client->Get(std::string(kHighScoresPath) + "?characterClass=1");
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->status, 500);
    }
    std::lock_guard lock(loggedMutex);
    // Two rounds of one post and one list request give four failures, each logged as one line.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_NE(logged[0].find("gone"), std::string::npos);
    // No logged line may contain the signing text, even when a request fails.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find(testing::kSigningText), std::string::npos) << line;
    }
}

// Only the listed web page may read the answers; a browser asks first before a signed post.
TEST(ScoreServiceOriginTest, OnlyAListedPageOnAnotherOriginMayReadTheAnswers) {
    testing::TempDir folder;
    SqliteScoreStore store{(folder.path / "scores.db").string()};
    ServiceOptions options;
    options.signingText = testing::kSigningText;
    options.allowedOrigins = {"https://play.example.org"};
    testing::TestServer server(store, options);
    const auto client = server.Client();
    struct Case {
        std::string origin;
        bool allowed;
    };
    // An origin has to match the listed one in full: the third case merely begins with it.
    // Browsers send the word null for pages without a usable origin, such as sandboxed ones.
    for (const Case& c :
         {Case{"https://play.example.org", true}, Case{"https://elsewhere.example.org", false},
          Case{"https://play.example.org.evil.test", false}, Case{"null", false}}) {
        SCOPED_TRACE(c.origin);
        // Imitates what a browser asks before a cross-origin post that carries the X-Authorization
        // header.
        const httplib::Headers asking{{"Origin", c.origin},
                                      {"Access-Control-Request-Method", "POST"},
                                      {"Access-Control-Request-Headers", "x-authorization"}};
        const auto preflight = client->Options(kHighScoresPath, asking);
        ASSERT_TRUE(preflight) << httplib::to_string(preflight.error());
        EXPECT_EQ(preflight->status, c.allowed ? 204 : 403);
        EXPECT_EQ(preflight->has_header("Access-Control-Allow-Origin"), c.allowed);
        if (c.allowed) {
            EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), c.origin);
            EXPECT_NE(
                preflight->get_header_value("Access-Control-Allow-Headers").find("X-Authorization"),
                std::string::npos);
        }
        const auto listed = client->Get(std::string(kHighScoresPath) + "?characterClass=1",
                                        httplib::Headers{{"Origin", c.origin}});
        ASSERT_TRUE(listed);
        // An unlisted origin still gets its list with 200. What keeps the page from reading it is
        // the missing allow header, which the browser enforces.
        EXPECT_EQ(listed->status, 200);
        EXPECT_EQ(listed->get_header_value("Access-Control-Allow-Origin"),
                  c.allowed ? c.origin : "");
        // The answer differs by origin, so a cache must not hand one origin's copy to another. The
        // header is therefore needed on refused origins as well.
        EXPECT_EQ(listed->get_header_value("Vary"), "Origin");
    }
    // Nothing listed: no page elsewhere may read anything.
    const auto plain = client->Get(std::string(kHighScoresPath) + "?characterClass=1");
    // This request has no Origin header, so the answer carries no allow header, even though the
    // server does list a page.
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Access-Control-Allow-Origin"));
}

}  // namespace
}  // namespace vf::server
