#include "server/RateLimiter.h"

#include <chrono>

namespace vf::server {

namespace {

// How often a limiter forgets the buckets that are full again, so the table cannot grow without
// bound however many identifiers are invented.
constexpr double kForgetEverySeconds = 60;

}  // namespace

RateLimiter::RateLimiter(ScoreStore& store, std::string kind, RateLimit limit, Clock clock)
    : store(store), kind(std::move(kind)), limit(limit), clock(std::move(clock)) {}

bool RateLimiter::Allow(const std::string& key) {
    const double now = clock();
    double last = forgottenAt.load();
    if (now - last >= kForgetEverySeconds && forgottenAt.compare_exchange_strong(last, now)) {
        // A bucket left alone this long is full again: the same as none at all.
        store.ForgetFullBuckets(kind, now - limit.burst * 60.0 / limit.perMinute);
    }
    return store.TakeToken(kind + ":" + key, limit, now);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace vf::server
