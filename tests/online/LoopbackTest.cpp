// The game's client against the real score server over loopback TLS, and against servers that
// fail in each way a network can; frames never wait on any of them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "engine/net/curl/CurlHttpClient.h"
#include "online/Config.h"
#include "online/ScoreRequests.h"
#include "server/SqliteScoreStore.h"
#include "server/support/Submissions.h"
#include "server/support/TestServer.h"
#include "support/TestWorld.h"

namespace {

namespace st = vf::server::testing;
using engine::LogLevel;

// A loopback socket that takes connections into its queue and never answers them.
struct SilentListener {
    // The kernel completes connections from the listen queue without any accept, so a client does
    // connect but its TLS handshake gets no reply. That leaves the client's timeout as the way
    // out.
    SilentListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing leaves the port at 0, which makes bind pick a free one. getsockname below reads
        // back which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd, 8);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentListener() { close(fd); }
    int fd = -1;
    int port = 0;
};

class LoopbackTest : public ::testing::Test {
  protected:
    // The client is given the test server's CA file, so the certificate check runs for real
    // against the loopback server.
    LoopbackTest()
        : store((folder.path / "scores.db").string()), server(store, {st::kSigningText}) {
        auto client = std::make_unique<engine::CurlHttpClient>(server.CaFile());
        // Taken before the move, because the engine owns the client from then on. The raw pointer
        // is valid as long as the engine keeps that client.
        curl = client.get();
        game.engine->SetHttp(std::move(client));
        Configure(server.BaseUrl(), st::kSigningText, 5);
    }
    // Replaces the whole configuration, which is shared and not held by the fixture. Tests call it
    // in mid-run to point the same client at another server or to sign with another text.
    void Configure(std::string url, std::string signingText, double timeout) {
        vf::Config::Apply({std::move(url), std::move(signingText), timeout});
    }
    // Frames until the condition holds, waiting on the sockets between them (a few seconds at
    // most); each frame is one fixed step of game time.
    bool RunUntil(const std::function<bool()>& done) {
        // The frame limit turns a request that never finishes into a false result instead of a
        // hanging test.
        for (int frame = 0; frame < 400; ++frame) {
            game.engine->Step(engine::FixedStep);
            if (done()) {
                return true;
            }
            curl->WaitForActivity(25);
        }
        return false;
    }
    // The score is passed apart from the run record, so a test can claim a score that its record
    // does not bear out.
    void Submit(const vf::protocol::RunRecord& run, int score) {
        game.engine->Routines().Start(
            game.engine->ProcessHost(),
            vf::SubmitScore({{"Ann Lee", score, run.characterClass, run.avatar, run.gloryLevel,
                              vf::protocol::WriteRunRecord(run)},
                             {},
                             ""}));
        // Nothing is in flight before the routine has sent its request either. On a fresh engine
        // the time condition lets some frames pass before an idle client counts as finished.
        ASSERT_TRUE(RunUntil([&] { return game.engine->Now() > 0.05 && curl->InFlight() == 0; }));
    }
    std::optional<vf::ScoreDataV2> Fetch(int characterClass) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a table. A failed fetch is therefore a set outer value holding an empty inner one.
        std::optional<std::optional<vf::ScoreDataV2>> result;
        game.engine->Routines().Start(
            game.engine->ProcessHost(),
            vf::FetchScores(characterClass, [&](const auto& data) { result = data; }));
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value. If
        // the wait runs out, the failure is recorded and the result reads like a failed fetch.
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(std::nullopt);
    }

    // Members are destroyed in reverse: the game and its client go first, then the server, then
    // the store it uses, and last the folder holding the database file.
    st::TempDir folder;
    vf::server::SqliteScoreStore store;
    st::TestServer server;
    testing_support::TestWorld game;
    engine::CurlHttpClient* curl = nullptr;
};

TEST_F(LoopbackTest, ASubmissionShowsInItsClassTable) {
    vf::Config::GenerateNewRunID();
    const auto run = st::HonestRun(3, 120);
    Submit(run, run.score);
    EXPECT_FALSE(game.Logged(LogLevel::Error, "Error"));
    const auto table = Fetch(3);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->scores.size(), 1u);
    EXPECT_EQ(table->scores[0].name, "Ann Lee");
    EXPECT_EQ(table->scores[0].score, run.score);
    EXPECT_EQ(table->scores[0].info, vf::protocol::WriteRunRecord(run));
    // The other class must come back as an empty table, not as a failed fetch, so the run was
    // filed under its own class only.
    EXPECT_TRUE(Fetch(4)->scores.empty());
}

TEST_F(LoopbackTest, BadSignatureAndForgedScoreAreRefusedAndStoreNothing) {
    vf::Config::GenerateNewRunID();
    const auto run = st::HonestRun(2, 80);
    Configure(server.BaseUrl(), "not-the-servers-signing-text", 5);
    Submit(run, run.score);
    EXPECT_TRUE(game.Logged(LogLevel::Error, "Error posting scores! Response code: 401"));
    Configure(server.BaseUrl(), st::kSigningText, 5);
    // The right signing text is back in place, so what is wrong with this request is the score,
    // one more than its record gives.
    Submit(run, run.score + 1);
    EXPECT_TRUE(game.Logged(LogLevel::Error, "Error posting scores! Response code: 4"));
    EXPECT_TRUE(Fetch(2)->scores.empty());
}

TEST_F(LoopbackTest, FailingServersAreLoggedAndTheListSaysSo) {
    // Uses the test server's certificate and key, so the client accepts the connection and the
    // failures come from the HTTP answers alone.
    httplib::SSLServer failing(server.CaFile().c_str(),
                               (server.CaFile().parent_path() / "server.key").c_str());
    failing.Get(vf::protocol::kHighScoresPath, [](const auto&, auto& response) {
        response.status = 500;
        response.set_content("broken", "text/plain");
    });
    // The status stays at the default 200, so the client has to recognise the failure from the
    // body.
    failing.Post(vf::protocol::kHighScoresPath, [](const auto&, auto& response) {
        response.set_content("{\"error\":\"full\"}", "application/json");
    });
    // Binding before the thread starts means the port is known when the client is configured.
    const int port = failing.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { failing.listen_after_bind(); });
    Configure("https://localhost:" + std::to_string(port), st::kSigningText, 5);
    EXPECT_FALSE(Fetch(1));
    EXPECT_TRUE(
        game.Logged(LogLevel::Error, "Error getting scores! Response code: 500, body: broken"));
    Submit(st::HonestRun(1, 10), 10);
    EXPECT_TRUE(game.Logged(
        LogLevel::Error,
        "Error response submitting high score: 200, response body: {\"error\":\"full\"}"));
    // stop makes listen_after_bind return. Without it join would wait forever, and a thread left
    // unjoined would end the process on destruction.
    failing.stop();
    thread.join();

    // Nobody listens on the port any more.
    EXPECT_FALSE(Fetch(1));
    // With no connection there is no HTTP status, and the log shows 0 in its place.
    EXPECT_TRUE(game.Logged(LogLevel::Error, "Error getting scores! Response code: 0, body: "));
}

TEST_F(LoopbackTest, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    const SilentListener silent;
    Configure("https://127.0.0.1:" + std::to_string(silent.port), st::kSigningText, 0.3);
    std::optional<std::optional<vf::ScoreDataV2>> result;
    // Started by hand because Fetch would run frames until the answer came, while this test has to
    // look at the time in between.
    game.engine->Routines().Start(game.engine->ProcessHost(),
                                  vf::FetchScores(-1, [&](const auto& data) { result = data; }));
    // These frames step without waiting on the sockets, so a request that blocked the frame would
    // hold up the loop itself.
    for (int frame = 1; frame <= 10; ++frame) {
        game.engine->Step(engine::FixedStep);
        EXPECT_EQ(game.engine->GetClock().Frame(), static_cast<std::int64_t>(frame));
    }
    // Ten frames passed exactly ten steps of game time with the request still out.
    EXPECT_DOUBLE_EQ(game.engine->Now(), 10 * engine::ToSeconds(engine::FixedStep));
    EXPECT_FALSE(result);
    EXPECT_EQ(curl->InFlight(), 1u);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    // The callback did run, but with no table: a timeout reaches the caller the same way as any
    // other failed fetch.
    EXPECT_FALSE(*result);
    EXPECT_TRUE(game.Logged(LogLevel::Error, "Error getting scores! Response code: 0"));
}

}  // namespace
