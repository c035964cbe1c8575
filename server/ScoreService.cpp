#include "server/ScoreService.h"

#include <httplib.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "protocol/RequestSignature.h"
#include "protocol/RunRecordXml.h"
#include "server/FormFields.h"
#include "server/Submissions.h"

namespace vf::server {

namespace {

// No form of ours comes near this; larger bodies are refused before they are read.
constexpr std::size_t kMaxBody = 64 * 1024;
constexpr const char* kJson = "application/json";

void Reply(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), kJson);
}

// The class filter of a list request: -1 for every class, else one class.
std::optional<int> ClassFilter(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty() || value < -1 || value > 7) {
        throw RequestRefused(400, "characterClass must be a class from -1 to 7");
    }
    return value == -1 ? std::nullopt : std::optional<int>(value);
}

// One class's table. Each run record is written anew from its exact reading, so rows stored
// before records were checked serve nothing but what our writer makes (or no record at all).
std::string FullList(std::vector<ScoreRow> rows) {
    for (ScoreRow& row : rows) {
        const auto exact = protocol::ReadExactRunRecord(row.info);
        row.info = exact.record ? protocol::WriteRunRecord(*exact.record) : std::string();
    }
    return protocol::WriteScoreDataV2({std::move(rows)});
}

// The older list of every class: names and scores only.
std::string OlderList(const std::vector<ScoreRow>& rows) {
    protocol::ScoreData data;
    for (const ScoreRow& row : rows) {
        data.scores.push_back({row.name, row.score});
    }
    return protocol::WriteScoreData(data);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, ServiceOptions options)
    : store(store),
      options(std::move(options)),
      scoreLimiter(this->options.scoreLimit, this->options.clock),
      telemetryLimiter(this->options.telemetryLimit, this->options.clock),
      crossOrigin(this->options.allowedOrigins) {}

void ScoreService::Mount(httplib::Server& server) {
    const int threads = options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(kMaxBody);
    // Replies are small and single; waiting to batch them only adds delay.
    server.set_tcp_nodelay(true);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.Post(kHighScoresPath, [this](const auto& request, auto& response) {
        HandlePost(request, response, "score", 11, scoreLimiter,
                   [this](const FormFields& form, auto& reply) { PostScore(form, reply); });
    });
    server.Post(kLogsPath, [this](const auto& request, auto& response) {
        HandlePost(request, response, "deviceID", 8, telemetryLimiter,
                   [this](const FormFields& form, auto& reply) {
                       store.AddLog(ReadLogReport(form));
                       Reply(reply, 200, {{"status", "ok"}});
                   });
    });
    server.Post(kRunStatsPath, [this](const auto& request, auto& response) {
        HandlePost(request, response, "runID", 8, telemetryLimiter,
                   [this](const FormFields& form, auto& reply) {
                       store.AddRunStats(ReadRunStats(form));
                       Reply(reply, 200, {{"status", "ok"}});
                   });
    });
    server.Get(kHighScoresPath,
               [this](const auto& request, auto& response) { GetScores(request, response); });
    crossOrigin.Mount(server, {kHighScoresPath, kLogsPath, kRunStatsPath},
                      protocol::kSignatureHeader);
}

void ScoreService::Answer(const httplib::Request& request, httplib::Response& response,
                          const std::function<void()>& body) {
    try {
        body();
    } catch (const RequestRefused& refused) {
        options.log("refused " + request.method + " " + request.path + " from " +
                    request.remote_addr + ": " + std::to_string(refused.status) + " " +
                    refused.what());
        Reply(response, refused.status, {{"error", refused.what()}});
    } catch (const std::exception& failure) {
        options.log("failed " + request.method + " " + request.path + ": " + failure.what());
        Reply(response, 500, {{"error", "the server could not handle this request"}});
    }
}

void ScoreService::HandlePost(const httplib::Request& request, httplib::Response& response,
                              const char* signedField, std::size_t signedBytes,
                              RateLimiter& limiter, const Accept& accept) {
    Answer(request, response, [&] {
        if (request.get_header_value("Content-Type")
                .rfind("application/x-www-form-urlencoded", 0) != 0) {
            throw RequestRefused(415, "the body must be a URL-encoded form");
        }
        // Only the body counts: a query string must not add or repeat a field.
        httplib::Params params;
        httplib::detail::parse_query_text(request.body, params);
        const FormFields form(params);
        if (!protocol::SignatureMatches(request.get_header_value(protocol::kSignatureHeader),
                                        form.Text(signedField, signedBytes), options.signingText)) {
            throw RequestRefused(401, "missing or wrong signature");
        }
        const std::string& device = form.Text("deviceID", 8);
        if (!IsDeviceId(device)) {
            throw RequestRefused(400, "field deviceID is not an identifier");
        }
        if (!limiter.Allow(device)) {
            throw RequestRefused(429, "too many requests from this device; try again later");
        }
        accept(form, response);
    });
}

void ScoreService::PostScore(const FormFields& form, httplib::Response& response) {
    const ScoreSubmission submission = ReadScoreSubmission(form);
    if (store.AddScore(submission) == AddOutcome::Duplicate) {
        throw RequestRefused(409, "this run's score is already stored");
    }
    Reply(response, 200, {{"status", "ok"}});
}

void ScoreService::GetScores(const httplib::Request& request, httplib::Response& response) {
    Answer(request, response, [&] {
        response.status = 200;
        if (!request.has_param("characterClass")) {
            response.set_content(OlderList(store.TopScores(std::nullopt, kRankingRows)), kJson);
            return;
        }
        const auto filter = ClassFilter(request.get_param_value("characterClass"));
        response.set_content(FullList(store.TopScores(filter, kRankingRows)), kJson);
    });
}

}  // namespace vf::server
