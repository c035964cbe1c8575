// Two servers on one PostgreSQL database, as behind a load balancer: a score is stored once
// whichever of them it reaches, and a device's rate limit is one limit between them.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "server/PostgresScoreStore.h"
#include "server/support/PostgresCluster.h"
#include "server/support/Submissions.h"
#include "server/support/TestServer.h"

namespace vf::server {
namespace {

using testing::HonestRun;
using testing::PostScore;
using testing::ScoreForm;

TEST(TwoServersTest, StoreEachScoreOnceAndShareTheRateLimits) {
    std::string whyNot;
    const auto cluster = testing::PostgresCluster::Start(whyNot);
    ASSERT_TRUE(cluster) << "PostgreSQL could not start: " << whyNot;
    const std::string database = cluster->NewDatabase();
    std::atomic<double> now{1000};
    ServiceOptions options;
    options.signingText = testing::kSigningText;
    options.scoreLimit = {12, 1};
    options.scoreAddressLimit = {1000, 1};
    options.clock = [&now] { return now.load(); };
    // Each server has its own connection, as two processes would.
    PostgresScoreStore firstStore(database);
    PostgresScoreStore secondStore(database);
    testing::TestServer first(firstStore, options);
    testing::TestServer second(secondStore, options);
    std::mt19937 random(26);
    const auto either = [&] { return random() % 2 == 0 ? first.Client() : second.Client(); };
    const auto statusOf = [](const httplib::Result& result) { return result ? result->status : 0; };

    // One run sent ten times, each time to either server.
    const auto resent = ScoreForm(HonestRun(2, 30), "Ann", "0a1b2c3d", "11111111");
    std::map<int, int> statuses;
    for (int i = 0; i < 10; ++i) {
        ++statuses[statusOf(PostScore(*either(), resent))];
    }
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 9}}));

    // Another run sent by eight clients at once, half to each server.
    const auto raced = ScoreForm(HonestRun(3, 40), "Bo", "0a1b2c3e", "22222222");
    std::atomic<int> stored{0};
    std::vector<std::thread> racers;
    for (int i = 0; i < 8; ++i) {
        racers.emplace_back([&, i] {
            const auto client = i % 2 == 0 ? first.Client() : second.Client();
            stored += statusOf(PostScore(*client, raced)) == 200 ? 1 : 0;
        });
    }
    for (auto& racer : racers) {
        racer.join();
    }
    EXPECT_EQ(stored.load(), 1);

    // A device's twelve tokens are spent wherever its posts land.
    for (int i = 0; i < 12; ++i) {
        const auto run =
            ScoreForm(HonestRun(4, 50), "Cy", "0a1b2c3f", std::to_string(30000000 + i));
        EXPECT_EQ(statusOf(PostScore(*either(), run)), 200) << i;
    }
    const auto onceMore = ScoreForm(HonestRun(4, 50), "Cy", "0a1b2c3f", "39999999");
    EXPECT_EQ(statusOf(PostScore(*first.Client(), onceMore)), 429);
    EXPECT_EQ(statusOf(PostScore(*second.Client(), onceMore)), 429);
    now = now + 61;  // a token a minute comes back, once, for both
    std::map<int, int> afterAMinute;
    ++afterAMinute[statusOf(PostScore(*first.Client(), onceMore))];
    ++afterAMinute[statusOf(PostScore(*second.Client(), onceMore))];
    EXPECT_EQ(afterAMinute, (std::map<int, int>{{200, 1}, {429, 1}}));

    EXPECT_EQ(firstStore.Counts().scores, 1u + 1u + 12u + 1u);
}

}  // namespace
}  // namespace vf::server
