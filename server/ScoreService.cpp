/*
 * Answers the score server's HTTP requests. Handle passes a request to Route, which picks a
 * handler by path and method and runs it inside Answer, where a thrown refusal or failure becomes
 * a JSON reply. Posts share the checks in HandlePost and reach the store only through the callback
 * given to it, while list requests go to GetScores without a signature or a rate limit. The
 * limiters and the handlers work on the same store.
 */
#include "server/ScoreService.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "protocol/DailyRun.h"
#include "protocol/RequestSignature.h"
#include "protocol/RunRecordXml.h"
#include "server/DailyCheck.h"
#include "server/FormDecoding.h"
#include "server/FormFields.h"
#include "server/LogText.h"
#include "server/Submissions.h"

namespace vf::server {

namespace {

// Invalid UTF-8 in the body is replaced rather than thrown on. Answer builds its error replies
// inside its catch blocks, so a throw from here would escape it.
HttpResponse Reply(int status, const nlohmann::json& body) {
    return {status,
            "application/json",
            body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            {}};
}

// The class filter of a list request: -1 for every class, else one class.
std::optional<int> ClassFilter(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "3x" leaves `at` short of `end`
    // and is refused. "8" parses but is out of range, and a number too big for an int sets
    // `error`.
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
        // A row whose record cannot be read exactly stays in the list and only loses its record.
        row.info = exact.record ? protocol::WriteRunRecord(*exact.record) : std::string();
    }
    return protocol::WriteScoreDataV2({std::move(rows)});
}

// The older list of every class: names and scores only.
std::string OlderList(const std::vector<ScoreRow>& rows) {
    protocol::ScoreData data;
    for (const ScoreRow& row : rows) {
        data.scores.push_back({row.name, row.score, row.verified});
    }
    return protocol::WriteScoreData(data);
}

}  // namespace

// The limiters and crossOrigin read this->options because the parameter of the same name has been
// moved from by then. That relies on the member `options` being declared before them.
ScoreService::ScoreService(ScoreStore& store, ServiceOptions options)
    : store(store),
      options(std::move(options)),
      scoreLimiter(store, "score-device", this->options.scoreLimit, this->options.clock),
      scoreAddressLimiter(store, "score-address", this->options.scoreAddressLimit,
                          this->options.clock),
      telemetryLimiter(store, "telemetry-device", this->options.telemetryLimit,
                       this->options.clock),
      telemetryAddressLimiter(store, "telemetry-address", this->options.telemetryAddressLimit,
                              this->options.clock),
      crossOrigin(this->options.allowedOrigins) {}

std::size_t ScoreService::MaxBodyBytes() {
    return MaxFormBytes();
}

// Escaping happens here for the whole line, so callers can join raw request text into it.
void ScoreService::Log(const std::string& line) const {
    options.log(EscapeForLog(line));
}

// Mark runs after Route has turned exceptions into replies, so refusals and 500 answers pass
// through it too.
HttpResponse ScoreService::Handle(const HttpRequest& request) {
    HttpResponse response = Route(request);
    crossOrigin.Mark(request, response);
    return response;
}

HttpResponse ScoreService::Route(const HttpRequest& request) {
    const std::string& path = request.path;
    const bool known = path == kHighScoresPath || path == kLogsPath || path == kRunStatsPath;
    // The unknown path is refused inside the callback, so that Answer logs it and replies. The
    // captures by reference hold because Answer runs the callback before it returns.
    return Answer(request, [&] {
        if (!known) {
            throw RequestRefused(404, "no such path");
        }
        if (request.method == "OPTIONS") {
            return crossOrigin.Preflight(request, protocol::kSignatureHeader);
        }
        if (request.method == "GET" && path == kHighScoresPath) {
            return GetScores(request);
        }
        // A GET for the log or statistics path also ends here with 405, as only the score path has
        // a list to read.
        if (request.method != "POST") {
            throw RequestRefused(405, "this path does not take " + request.method);
        }
        if (path == kHighScoresPath) {
            return HandlePost(request, "score", 11, scoreAddressLimiter, scoreLimiter,
                              [this](const FormFields& form) { return PostScore(form); });
        }
        // Logs and run statistics use the same two limiters, so both draw on one telemetry
        // allowance.
        if (path == kLogsPath) {
            return HandlePost(request, "deviceID", 8, telemetryAddressLimiter, telemetryLimiter,
                              [this](const FormFields& form) {
                                  store.AddLog(ReadLogReport(form));
                                  return Reply(200, {{"status", "ok"}});
                              });
        }
        // Only kRunStatsPath is left at this point. A path added to `known` without a branch of
        // its own above would be handled as run statistics.
        return HandlePost(request, "runID", 8, telemetryAddressLimiter, telemetryLimiter,
                          [this](const FormFields& form) {
                              store.AddRunStats(ReadRunStats(form));
                              return Reply(200, {{"status", "ok"}});
                          });
    });
}

HttpResponse ScoreService::Answer(const HttpRequest& request,
                                  const std::function<HttpResponse()>& body) {
    try {
        return body();
    } catch (const RequestRefused& refused) {
        Log("refused " + request.method + " " + request.path + " from " + request.remoteAddress +
            ": " + std::to_string(refused.status) + " " + refused.what());
        return Reply(refused.status, {{"error", refused.what()}});
    } catch (const std::exception& failure) {
        // The failure's own text goes to the log only; the client gets a fixed sentence.
        Log("failed " + request.method + " " + request.path + " from " + request.remoteAddress +
            ": " + failure.what());
        return Reply(500, {{"error", "the server could not handle this request"}});
    }
}

HttpResponse ScoreService::HandlePost(const HttpRequest& request, const char* signedField,
                                      std::size_t signedBytes, RateLimiter& addressLimiter,
                                      RateLimiter& deviceLimiter, const Accept& accept) {
    // Counted before anything is read, so a flood from one address costs little.
    if (!addressLimiter.Allow(request.remoteAddress)) {
        throw RequestRefused(429, "too many requests from this address; try again later");
    }
    // A prefix test, so a parameter after the type, as in "application/x-www-form-urlencoded;
    // charset=UTF-8", is accepted.
    if (request.contentType.rfind("application/x-www-form-urlencoded", 0) != 0) {
        throw RequestRefused(415, "the body must be a URL-encoded form");
    }
    // Only the body counts: a query string must not add or repeat a field.
    const auto params = DecodeForm(request.body);
    const FormFields form(params);
    if (!protocol::SignatureMatches(request.signature, form.Text(signedField, signedBytes),
                                    options.signingText)) {
        throw RequestRefused(401, "missing or wrong signature");
    }
    const std::string& device = form.Text("deviceID", 8);
    if (!IsDeviceId(device)) {
        throw RequestRefused(400, "field deviceID is not an identifier");
    }
    // Counted only after the signature matched, so an unsigned post that names a device does not
    // use up that device's allowance.
    if (!deviceLimiter.Allow(device)) {
        throw RequestRefused(429, "too many requests from this device; try again later");
    }
    return accept(form);
}

HttpResponse ScoreService::PostScore(const FormFields& form) {
    const ScoreSubmission submission = ReadScoreSubmission(form);
    // The result is not used, so this check can stop a submission only by throwing, which has to
    // happen before the score is stored.
    CheckDailyRun(submission, options.clock());
    if (store.AddScore(submission) == AddOutcome::Duplicate) {
        throw RequestRefused(409, "this run's score is already stored");
    }
    return Reply(200, {{"status", "ok"}});
}

HttpResponse ScoreService::GetScores(const HttpRequest& request) {
    const auto query = DecodeForm(request.query);
    // A daily date takes precedence: characterClass is not looked at when both are given.
    if (const auto daily = query.find("daily"); daily != query.end()) {
        if (!protocol::ParseDailyDate(daily->second)) {
            throw RequestRefused(400, "daily must be a date (YYYY-MM-DD)");
        }
        return {200,
                "application/json",
                FullList(store.TopScoresOfDay(daily->second, kRankingRows)),
                {}};
    }
    const auto filter = query.find("characterClass");
    // Leaving characterClass out differs from sending -1: both cover every class, but the first
    // gets the older list and the second the full one.
    if (filter == query.end()) {
        return {
            200, "application/json", OlderList(store.TopScores(std::nullopt, kRankingRows)), {}};
    }
    return {200,
            "application/json",
            FullList(store.TopScores(ClassFilter(filter->second), kRankingRows)),
            {}};
}

}  // namespace vf::server
