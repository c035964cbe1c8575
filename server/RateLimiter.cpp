#include "server/RateLimiter.h"

#include <algorithm>
#include <chrono>

namespace vf::server {

namespace {

// Past this many tracked keys the idle ones are dropped, so the table cannot grow without
// bound however many identifiers are invented.
constexpr std::size_t kPruneAbove = 50'000;

}  // namespace

RateLimiter::RateLimiter(RateLimit limit, Clock clock) : limit(limit), clock(std::move(clock)) {}

void RateLimiter::Refill(Bucket& bucket, double now) const {
    // A clock that steps back gives nothing, and later counts only from the newest moment.
    if (now <= bucket.updatedAt) {
        return;
    }
    const double elapsed = now - bucket.updatedAt;
    bucket.tokens = std::min(limit.burst, bucket.tokens + elapsed * limit.perMinute / 60.0);
    bucket.updatedAt = now;
}

void RateLimiter::ForgetIdle(double now) {
    for (auto entry = buckets.begin(); entry != buckets.end();) {
        Refill(entry->second, now);
        entry = entry->second.tokens >= limit.burst ? buckets.erase(entry) : std::next(entry);
    }
}

bool RateLimiter::Allow(const std::string& key) {
    const double now = clock();
    std::lock_guard lock(mutex);
    // At most once a second, so a flood of new identifiers cannot make every request slow.
    if (buckets.size() > kPruneAbove && now - prunedAt >= 1.0) {
        ForgetIdle(now);
        prunedAt = now;
    }
    auto [found, isNew] = buckets.try_emplace(key, Bucket{limit.burst, now});
    Bucket& bucket = found->second;
    if (!isNew) {
        Refill(bucket, now);
    }
    if (bucket.tokens < 1.0) {
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace vf::server
