#pragma once
#include <functional>
#include <string>
#include <vector>

#include "protocol/Endpoints.h"
#include "server/CrossOrigin.h"
#include "server/HttpExchange.h"
#include "server/RateLimiter.h"
#include "server/ScoreStore.h"

namespace vf::server {

using protocol::kHighScoresPath;
using protocol::kLogsPath;
using protocol::kRunStatsPath;

// How many rows a high-score list holds.
inline constexpr int kRankingRows = 100;

// A handful of scores at once, then one every half minute; telemetry one a second. One network
// address may carry several players (a household, a school behind one router), so it gets more.
inline constexpr RateLimit kDefaultScoreLimit{5, 2};
inline constexpr RateLimit kDefaultScoreAddressLimit{30, 20};
inline constexpr RateLimit kDefaultTelemetryLimit{60, 60};
inline constexpr RateLimit kDefaultTelemetryAddressLimit{300, 300};
inline constexpr int kDefaultThreads = 8;

struct ServiceOptions {
    // The text every signature is made with; never logged.
    std::string signingText;
    RateLimit scoreLimit = kDefaultScoreLimit;
    RateLimit scoreAddressLimit = kDefaultScoreAddressLimit;
    RateLimit telemetryLimit = kDefaultTelemetryLimit;
    RateLimit telemetryAddressLimit = kDefaultTelemetryAddressLimit;
    // Threads the requests are handled on (the connections need none of their own).
    int threads = kDefaultThreads;
    // The rate limits' clock, in seconds since 1970 UTC; shared by every process on one
    // database. A daily score's date is judged by it too.
    RateLimiter::Clock clock = WallSeconds;
    // The web pages on other origins that may read the answers (none by default).
    std::vector<std::string> allowedOrigins{};
    // Where refusals and failures are reported, one line each, with whatever the client sent
    // escaped.
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

// The score server's requests: it signs nothing, trusts nothing, and stores only what passed
// every check. Posts are signed, rate-limited per network address and per device, and bounded
// field by field.
class ScoreService {
  public:
    ScoreService(ScoreStore& store, ServiceOptions options);

    // The answer to one request; safe to call from several threads at once.
    HttpResponse Handle(const HttpRequest& request);
    // The longest body any of the forms can have with every field at its bound.
    static std::size_t MaxBodyBytes();

  private:
    // What a post handler does once the request passed the common checks.
    using Accept = std::function<HttpResponse(const class FormFields&)>;

    HttpResponse Route(const HttpRequest& request);
    // Address limit, form body, signature over `signedField`, per-device limit, then `accept`;
    // any refusal is answered with its status and stores nothing.
    HttpResponse HandlePost(const HttpRequest& request, const char* signedField,
                            std::size_t signedBytes, RateLimiter& addressLimiter,
                            RateLimiter& deviceLimiter, const Accept& accept);
    HttpResponse PostScore(const FormFields& form);
    HttpResponse GetScores(const HttpRequest& request);
    // Runs a handler's body; a refusal is answered with its status, any other failure with
    // 500, each logged.
    HttpResponse Answer(const HttpRequest& request, const std::function<HttpResponse()>& body);
    void Log(const std::string& line) const;

    ScoreStore& store;
    ServiceOptions options;
    RateLimiter scoreLimiter;
    RateLimiter scoreAddressLimiter;
    RateLimiter telemetryLimiter;
    RateLimiter telemetryAddressLimiter;
    CrossOrigin crossOrigin;
};

}  // namespace vf::server
