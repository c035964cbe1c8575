#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "server/ScoreStore.h"

namespace vf::server {

// A token bucket per key (a device or a network address), kept in the store so that every
// server process on one database counts the same requests. Each request takes a token; tokens
// come back at the steady rate up to the burst. Safe to use from several request threads.
class RateLimiter {
  public:
    // Seconds on a clock every server process shares; tests pass their own.
    using Clock = std::function<double()>;

    // `kind` keeps the buckets of one limit apart from the others' in the store.
    RateLimiter(ScoreStore& store, std::string kind, RateLimit limit, Clock clock);

    // Takes a token for the key; false when it has none left.
    bool Allow(const std::string& key);

  private:
    ScoreStore& store;
    std::string kind;
    RateLimit limit;
    Clock clock;
    // When the buckets that are full again were last forgotten.
    std::atomic<double> forgottenAt{0};
};

// The wall clock in seconds: the one clock that server processes on several machines share.
double WallSeconds();

}  // namespace vf::server
