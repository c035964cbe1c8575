// Two vellumfall-server processes on one PostgreSQL database, as behind a load balancer: what
// one process stores or counts, the other sees, since both keep it in the database.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "server/PostgresScoreStore.h"
#include "server/support/PostgresCluster.h"
#include "server/support/ServerProcess.h"
#include "server/support/Submissions.h"
#include "server/support/TempDir.h"

namespace vf::server {
namespace {

using testing::HonestRun;
using testing::PostScore;
using testing::ScoreForm;

int StatusOf(const httplib::Result& result) {
    return result ? result->status : 0;
}

TEST(TwoServerProcessesTest, StoreEachRunOnceAndShareTheRateLimits) {
    std::string whyNot;
    const auto cluster = testing::PostgresCluster::Start(whyNot);
    ASSERT_TRUE(cluster) << "PostgreSQL could not start: " << whyNot;
    const std::string database = cluster->NewDatabase();
    // Next to nothing comes back per minute, so the counts hold however slow the machine is.
    const std::vector<std::string> flags{"--postgres",
                                         database,
                                         "--score-burst",
                                         "6",
                                         "--score-per-minute",
                                         "0.001",
                                         "--score-address-burst",
                                         "40",
                                         "--score-address-per-minute",
                                         "0.001"};
    const testing::TempDir firstFolder;
    const testing::TempDir secondFolder;
    const testing::ServerProcess first(VF_SERVER_PROGRAM, firstFolder.path, flags);
    const testing::ServerProcess second(VF_SERVER_PROGRAM, secondFolder.path, flags);
    std::mt19937 random(26);
    const auto either = [&] { return random() % 2 == 0 ? first.Client() : second.Client(); };

    // One run sent six times, each time to either process: every post spends an address token.
    const auto resent = ScoreForm(HonestRun(2, 30), "Ann", "0a1b2c3d", "11111111");
    std::map<int, int> statuses;
    for (int i = 0; i < 6; ++i) {
        ++statuses[StatusOf(PostScore(*either(), resent))];
    }
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 5}}));

    // Another run sent by six clients at once, half to each process.
    const auto raced = ScoreForm(HonestRun(3, 40), "Bo", "0a1b2c3e", "22222222");
    std::map<int, int> racedStatuses;
    std::mutex racedLock;
    std::vector<std::thread> racers;
    for (int i = 0; i < 6; ++i) {
        racers.emplace_back([&, i] {
            const auto client = i % 2 == 0 ? first.Client() : second.Client();
            const int status = StatusOf(PostScore(*client, raced));
            const std::lock_guard hold(racedLock);
            ++racedStatuses[status];
        });
    }
    for (auto& racer : racers) {
        racer.join();
    }
    EXPECT_EQ(racedStatuses, (std::map<int, int>{{200, 1}, {409, 5}}));

    // A device's six tokens are spent wherever its posts land; then neither takes its seventh.
    for (int i = 0; i < 6; ++i) {
        const auto run =
            ScoreForm(HonestRun(4, 50), "Cy", "0a1b2c3f", std::to_string(30000000 + i));
        EXPECT_EQ(StatusOf(PostScore(*either(), run)), 200) << i;
    }
    const auto seventh = ScoreForm(HonestRun(4, 50), "Cy", "0a1b2c3f", "39999999");
    for (const auto* server : {&first, &second}) {
        const auto result = PostScore(*server->Client(), seventh);
        ASSERT_EQ(StatusOf(result), 429);
        EXPECT_NE(result->body.find("device"), std::string::npos) << result->body;
    }

    // Twenty posts were counted for this address so far; twenty more new devices fill its
    // forty, and then neither process takes a post from it.
    for (int i = 0; i < 20; ++i) {
        const std::string device = "0b00" + std::to_string(1000 + i);
        const auto run = ScoreForm(HonestRun(1, 20), "Di", device, std::to_string(40000000 + i));
        EXPECT_EQ(StatusOf(PostScore(*either(), run)), 200) << i;
    }
    const auto fresh = ScoreForm(HonestRun(1, 20), "Ed", "0c0d0e0f", "49999999");
    for (const auto* server : {&first, &second}) {
        const auto result = PostScore(*server->Client(), fresh);
        ASSERT_EQ(StatusOf(result), 429);
        EXPECT_NE(result->body.find("address"), std::string::npos) << result->body;
    }

    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(second.Running());
    PostgresScoreStore store(database);
    EXPECT_EQ(store.Counts().scores, 1u + 1u + 6u + 20u);
}

}  // namespace
}  // namespace vf::server
