/*
 * Checks a token bucket kept per device: a burst is spent at once, then tokens return at a steady
 * rate up to that burst. Time comes from a variable the tests move by hand, so nothing here
 * sleeps.
 */
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace vf::server {
namespace {

class RateLimiterTest : public ::testing::Test {
  protected:
    double now = 1000;
    // A burst of 3 and 6 tokens a minute. The clock reads the member `now` on each call, so
    // changing it moves the limiter's time, in seconds.
    RateLimiter limiter{{3, 6}, [this] { return now; }};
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
    // The refusal at 9.9 seconds must not cost the 0.99 token gathered so far: 10.1 seconds make
    // 1.01, enough for one call but not two.
    now += 0.2;
    EXPECT_TRUE(limiter.Allow("0a1b2c3d"));
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
    // An hour would bring 360 tokens, but the bucket holds only 3.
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

TEST_F(RateLimiterTest, AClockGoingBackwardsGivesNoTokens) {
    for (int i = 0; i < 3; ++i) {
        limiter.Allow("0a1b2c3d");
    }
    now -= 100;
    EXPECT_FALSE(limiter.Allow("0a1b2c3d"));
}

}  // namespace
}  // namespace vf::server
