// What one connection may cost the server, each limit met by a client that breaks it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/SqliteScoreStore.h"
#include "server/support/RawClient.h"
#include "server/support/Submissions.h"
#include "server/support/TestServer.h"

namespace vf::server {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;

// Long enough for any machine to answer, short enough that a hung test ends.
constexpr auto kAnswerTime = 5s;

// Tests call Start themselves, since each picks its own limits; until then server is null and
// Connected cannot be used.
class HttpLimitsTest : public ::testing::Test {
  protected:
    ServiceOptions Options() {
        ServiceOptions options;
        options.signingText = testing::kSigningText;
        // The test thread reads the log while the server adds to it, hence the mutex. The inner
        // block releases it before the notification, so a woken waiter does not block on it again.
        options.log = [this](const std::string& line) {
            {
                std::lock_guard lock(loggedMutex);
                logged += line + "\n";
            }
            loggedChanged.notify_all();
        };
        return options;
    }
    void Start(HttpLimits limits) {
        server = std::make_unique<testing::TestServer>(store, Options(), limits);
    }

    // Different loopback addresses in from let one machine appear as several clients. A failed
    // handshake is recorded as a test failure, but the client is still returned.
    std::unique_ptr<RawClient> Connected(const std::string& from = "127.0.0.1") {
        auto client = std::make_unique<RawClient>(server->Port(), from);
        EXPECT_TRUE(client->Handshake()) << from;
        return client;
    }
    // Waits (a few seconds at most) for a line: the server may log just after it closed.
    bool Logged(const std::string& text) {
        std::unique_lock lock(loggedMutex);
        // The condition is tested before the first wait, so a line already logged returns at once.
        // The search covers everything logged since the fixture was made, so an earlier line with
        // the same text also counts.
        return loggedChanged.wait_for(lock, 5s,
                                      [&] { return logged.find(text) != std::string::npos; });
    }
    // Waits (a few seconds at most) until the server has as many connections open.
    bool OpenConnectionsReach(std::size_t count) {
        return server->WaitUntilOpenConnections(count, 5s);
    }

    // Members are destroyed in reverse order: the server goes first, while the log members its
    // callback uses and the store it serves still exist, and the store goes before its folder.
    testing::TempDir folder;
    SqliteScoreStore store{(folder.path / "scores.db").string()};
    std::mutex loggedMutex;
    std::condition_variable loggedChanged;
    std::string logged;
    std::unique_ptr<testing::TestServer> server;
};

// Each line in headers must end with its own CRLF, because only the blank line that closes the
// header is added here. No length is added either, so a case can declare a false one or send
// chunks.
std::string Post(const std::string& headers, const std::string& body) {
    return "POST /vellumfall/v4/highscores HTTP/1.1\r\nHost: localhost\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\n" +
           headers + "\r\n" + body;
}

TEST_F(HttpLimitsTest, RefusesEachOversizedRequestWithItsStatus) {
    Start(testing::TestServer::DefaultLimits());
    const std::size_t maxBody = testing::TestServer::DefaultLimits().maxBodyBytes;
    std::string manyFields;
    // These 65 fields alone pass the limit of 64, before Host, Content-Type and Content-Length are
    // counted.
    for (int i = 0; i < 65; ++i) {
        manyFields += "X-Field-" + std::to_string(i) + ": 1\r\n";
    }
    std::string chunked;
    // A chunk's size is written in hexadecimal, so 1000 announces 4096 bytes. The loop also runs
    // when sent equals maxBody, which makes the total exceed the limit: a limit of 8192 would give
    // three chunks, 12288 bytes. The closing zero chunk is left out, so the answer has to come
    // before the body ends.
    for (std::size_t sent = 0; sent <= maxBody; sent += 4096) {
        chunked += "1000\r\n" + std::string(4096, 'a') + "\r\n";
    }
    // The body at the limit starts with "score=150&x=", which is 12 characters, so maxBody - 12
    // letters fill it to exactly maxBody. Its 401 shows that it got past the size check to the
    // signature check.
    const struct {
        std::string request;
        int status;
        const char* why;
    } cases[] = {
        {Post(manyFields + "Content-Length: 0\r\n", ""), 431, "65 header fields"},
        {Post("X-Long: " + std::string(9000, 'a') + "\r\nContent-Length: 0\r\n", ""), 431,
         "a header over 8 KB"},
        {Post("Content-Length: " + std::to_string(maxBody + 1) + "\r\n", ""), 413,
         "a body declared over the limit, refused before it is sent"},
        {Post("Transfer-Encoding: chunked\r\n", chunked), 413,
         "a chunked body that grows over the limit"},
        {Post("Content-Length: " + std::to_string(maxBody) + "\r\n",
              "score=150&x=" + std::string(maxBody - 12, 'a')),
         401, "a body at the limit is read (and its missing signature refused)"},
        {Post("X-Authorization: a\r\nX-Authorization: b\r\nContent-Length: 0\r\n", ""), 400,
         "two signatures"},
        {"NOT HTTP\r\n\r\n", 400, "not HTTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets a new connection, so what one request leaves unread cannot disturb the
        // next.
        const auto client = Connected();
        client->Send(c.request);
        EXPECT_EQ(client->Status(kAnswerTime), c.status);
    }
    EXPECT_TRUE(Logged("431 more than 64 header fields"));
    EXPECT_TRUE(Logged("413 a body of " + std::to_string(maxBody + 1) + " bytes"));
    EXPECT_EQ(store.Counts().scores, 0u);
}

TEST_F(HttpLimitsTest, CapsConnectionsPerAddressAndInAll) {
    HttpLimits limits = testing::TestServer::DefaultLimits();
    limits.maxPerAddress = 2;
    limits.maxConnections = 3;
    Start(limits);
    const std::string list =
        "GET /vellumfall/v4/highscores?characterClass=1 HTTP/1.1\r\nHost: x\r\n\r\n";
    auto first = Connected("127.0.0.2");
    auto second = Connected("127.0.0.2");
    // The server has to have counted both connections before the third arrives, or the outcome
    // would depend on timing.
    ASSERT_TRUE(OpenConnectionsReach(2));
    RawClient third(server->Port(), "127.0.0.2");
    EXPECT_TRUE(third.ClosedWithin(kAnswerTime)) << "a third from one address";
    EXPECT_TRUE(Logged("refused a connection from 127.0.0.2: 2 connections from this address"));

    auto other = Connected("127.0.0.3");
    other->Send(list);
    EXPECT_EQ(other->Status(kAnswerTime), 200) << "another address is still served";
    RawClient fourth(server->Port(), "127.0.0.4");
    EXPECT_TRUE(fourth.ClosedWithin(kAnswerTime)) << "past the cap in all";

    first.reset();
    // The server notices the closed connection some time later. Connecting before the count falls
    // from 3 to 2 could meet the cap again.
    ASSERT_TRUE(OpenConnectionsReach(2));
    auto again = Connected("127.0.0.4");
    again->Send(list);
    EXPECT_EQ(again->Status(kAnswerTime), 200) << "a place freed is taken again";
}

// Each phase of a request has its own deadline, however slowly its bytes keep coming.
TEST_F(HttpLimitsTest, ClosesConnectionsThatTakeTooLong) {
    // The deadlines are far below the five seconds of kAnswerTime, so a slow machine still sees
    // the close in time.
    HttpLimits limits = testing::TestServer::DefaultLimits();
    limits.handshakeTime = 200ms;
    limits.headerTime = 300ms;
    limits.bodyTime = 300ms;
    Start(limits);
    // Sends a byte every 20 ms; true when the server closed the connection before all were sent.
    const auto trickle = [](RawClient& client, const std::string& bytes) {
        for (const char byte : bytes) {
            // Waiting for the close also sets the pace, 20 ms a byte. A deadline that started
            // again with each byte would never run out at this pace, and the function would return
            // false. The 300 letters of the slow header alone take about 6 seconds, against a
            // limit of 300 ms.
            if (!client.Send(std::string(1, byte)) || client.ClosedWithin(20ms)) {
                return true;
            }
        }
        return false;
    };

    RawClient silent(server->Port());
    EXPECT_TRUE(silent.ClosedWithin(kAnswerTime)) << "no handshake at all";
    RawClient slowHello(server->Port());
    EXPECT_TRUE(trickle(slowHello, RawClient::ClientHello())) << "a handshake a byte at a time";
    const auto slowHeader = Connected();
    EXPECT_TRUE(trickle(
        *slowHeader, "GET /vellumfall/v4/highscores HTTP/1.1\r\nX-Slow: " + std::string(300, 'a')))
        << "a header a byte at a time";
    const auto slowBody = Connected();
    // Only 6 of the declared 1000 bytes are sent, so the server is left waiting for the rest.
    slowBody->Send(Post("Content-Length: 1000\r\n", "name=a"));
    EXPECT_TRUE(slowBody->ClosedWithin(kAnswerTime)) << "a body that stops";
    EXPECT_TRUE(Logged("no TLS handshake within 200 ms"));
    EXPECT_TRUE(Logged("the header did not come within 300 ms"));
    EXPECT_TRUE(Logged("the body did not come within 300 ms"));
}

TEST_F(HttpLimitsTest, AFormAtItsFieldsBoundsPassesTheBodyLimit) {
    Start(testing::TestServer::DefaultLimits());
    // A 12 KB stack trace of characters that are all escaped in the form: three bytes each.
    const std::string payload = R"({"condition":"Error posting scores!","stackTrace":")" +
                                std::string(12 * 1024, '<') +
                                R"(","deviceModel":"","deviceType":"Desktop"})";
    // The 12288 characters become 36864 bytes once each is sent as %3C, so the body limit must
    // leave room for the encoded size and not just for the payload's own length.
    const httplib::Params log{{"deviceID", "0a1b2c3d"}, {"version", "v4.5"}, {"payload", payload}};
    const auto client = server->Client();
    const auto posted = client->Post(kLogsPath, testing::SignedBy("0a1b2c3d"), log);
    ASSERT_TRUE(posted) << httplib::to_string(posted.error());
    EXPECT_EQ(posted->status, 200) << posted->body;
    EXPECT_EQ(store.Counts().logs, 1u);
}

}  // namespace
}  // namespace vf::server
