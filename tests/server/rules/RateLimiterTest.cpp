/*
 * Checks a token bucket limiter whose clock is a plain number the tests move by hand, so no test
 * waits. The limiter keeps its buckets through a store, under its own name and the key passed to
 * Allow. Tests first drain a bucket, then shift the time and ask again.
 */
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

#include "server/SqliteScoreStore.h"
#include "server/support/TempDir.h"

namespace vf::server {
namespace {

class RateLimiterTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: the limiter needs the store, and
    // the store needs the folder.
    double now = 1000;
    testing::TempDir folder;
    SqliteScoreStore store{(folder.path / "scores.db").string()};
    RateLimiter limiter{store, "score-device", {3, 6}, [this] { return now; }};
};

TEST_F(RateLimiterTest, AllowsTheBurstThenRefuses) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.Allow("0a1b2c3d")) << i;
    }
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
}

TEST_F(RateLimiterTest, RefillsAtTheSteadyRateUpToTheBurst) {
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("0a1b2c3d");
    }
    now += 9.9;  // six a minute: one token every ten seconds
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
    // Now 10.1 seconds have passed, worth 1.01 tokens: one call passes and the next is refused.
    now += 0.2;
    EXPECT_TRUE(limiter.Allow("0a1b2c3d"));
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
    // An hour would bring 360 tokens, but the bucket holds three.
    now += 3600;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.Allow("0a1b2c3d")) << i;
    }
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
}

TEST_F(RateLimiterTest, EachDeviceHasItsOwnBucket) {
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("0a1b2c3d");
    }
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
    EXPECT_TRUE(limiter.Allow("ffffffff"));
}

TEST_F(RateLimiterTest, EachLimitHasItsOwnBuckets) {
    // Same store and same key: the limiter's name alone keeps the buckets apart.
    RateLimiter other{store, "score-address", {1, 6}, [this] { return now; }};
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("127.0.0.1");
    }
    EXPECT_FALSE(limiter.Allow("127.0.0.1"));
    EXPECT_TRUE(other.Allow("127.0.0.1"));
    EXPECT_FALSE(other.Allow("127.0.0.1"));
}

// Buckets that are full again are forgotten, and a forgotten bucket is a full one.
TEST_F(RateLimiterTest, ForgettingFullBucketsChangesNothing) {
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("0a1b2c3d");
    }
    now += 61;  // past a minute the idle buckets are forgotten, and six a minute refill
    EXPECT_TRUE(limiter.Allow("ffffffff"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.Allow("0a1b2c3d")) << i;
    }
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
}

TEST_F(RateLimiterTest, AClockGoingBackwardsGivesNoTokens) {
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("0a1b2c3d");
    }
    // Counted naively, 100 seconds back would be minus ten tokens.
    now -= 100;
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
}

}  // namespace
}  // namespace vf::server
