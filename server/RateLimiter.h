#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vf::server {

// How many requests one device or network address may send: a burst, then a steady rate.
struct RateLimit {
    double burst = 10;
    double perMinute = 6;
};

// A token bucket per key (a device or an address). Each request takes a token; tokens come back at
// the steady rate up to the burst. Safe to use from several request threads.
class RateLimiter {
  public:
    // Seconds on a monotonic clock; tests pass their own.
    using Clock = std::function<double()>;

    RateLimiter(RateLimit limit, Clock clock);

    // Takes a token for the key; false when it has none left.
    bool Allow(const std::string& key);

  private:
    struct Bucket {
        double tokens = 0;
        double updatedAt = 0;
    };
    // Refills a bucket up to the present moment.
    void Refill(Bucket& bucket, double now) const;
    // Forgets the devices whose buckets are full again; they behave as new ones.
    void ForgetIdle(double now);

    RateLimit limit;
    Clock clock;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    double prunedAt = 0;
};

// The steady clock in seconds, for the real server.
double SteadySeconds();

}  // namespace vf::server
