#pragma once
#include <functional>
#include <string>
#include <vector>

// Also declares the server, request and response types used below.
#include "protocol/Endpoints.h"
#include "server/CrossOrigin.h"
#include "server/RateLimiter.h"
#include "server/ScoreStore.h"

namespace vf::server {

using protocol::kHighScoresPath;
using protocol::kLogsPath;
using protocol::kRunStatsPath;

// How many rows a high-score list holds.
inline constexpr int kRankingRows = 100;

// A handful of scores at once, then one every half minute; telemetry one a second.
inline constexpr RateLimit kDefaultScoreLimit{5, 2};
inline constexpr RateLimit kDefaultTelemetryLimit{60, 60};
inline constexpr int kDefaultThreads = 32;

struct ServiceOptions {
    // The text every signature is made with; never logged.
    std::string signingText;
    RateLimit scoreLimit = kDefaultScoreLimit;
    RateLimit telemetryLimit = kDefaultTelemetryLimit;
    // Request threads; each open connection holds one while it is kept alive.
    int threads = kDefaultThreads;
    RateLimiter::Clock clock = SteadySeconds;
    // The web pages on other origins that may read the answers (none by default).
    std::vector<std::string> allowedOrigins{};
    // Where refusals and failures are reported, one line each.
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

// The score server's requests: it signs nothing, trusts nothing, and stores only what passed
// every check. Posts are signed, rate-limited per device and bounded field by field.
class ScoreService {
  public:
    ScoreService(ScoreStore& store, ServiceOptions options);

    // Adds the routes and the request limits to a server.
    void Mount(httplib::Server& server);

  private:
    // What a post handler does once the request passed the common checks.
    using Accept = std::function<void(const class FormFields&, httplib::Response&)>;

    // Form body, signature over `signedField`, per-device limit, then `accept`; any refusal
    // is answered with its status and stores nothing.
    void HandlePost(const httplib::Request& request, httplib::Response& response,
                    const char* signedField, std::size_t signedBytes, RateLimiter& limiter,
                    const Accept& accept);
    void PostScore(const FormFields& form, httplib::Response& response);
    void GetScores(const httplib::Request& request, httplib::Response& response);
    // Runs a handler's body; a refusal is answered with its status, any other failure with
    // 500, each logged.
    void Answer(const httplib::Request& request, httplib::Response& response,
                const std::function<void()>& body);

    ScoreStore& store;
    ServiceOptions options;
    RateLimiter scoreLimiter;
    RateLimiter telemetryLimiter;
    CrossOrigin crossOrigin;
};

}  // namespace vf::server
