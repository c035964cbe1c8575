/*
 * Sends scores to the server and fetches its score tables, as routines that check their web call
 * once a frame instead of blocking. A submission is built into an outbox entry and posted;
 * depending on the answer it is kept for later, or the scores kept earlier are sent after it.
 * Submitting and resending share PostScore, so a kept score goes out with the same form and signed
 * value as the first time. The three fetches share FetchList and differ in query, parser and row
 * type.
 */
#include "online/ScoreRequests.h"

#include "core/World.h"
#include "online/Config.h"
#include "online/ScoreOutbox.h"
#include "online/WebCall.h"
#include "protocol/Base64.h"

namespace vf {

namespace {

engine::Log& TheLog() {
    return World::Current().GetEngine().GetLog();
}

engine::HttpClient& Http() {
    return World::Current().GetEngine().Http();
}

const ResponseMessages FetchMessages{"Error getting scores! Response code: ", "",
                                     engine::LogLevel::Error};

// The body of a fetch that went through, or nothing after logging why not.
std::optional<std::string> FetchedBody(const engine::HttpResponse& response) {
    if (response.networkError || response.HttpError()) {
        ReportResponse(response, FetchMessages);
        return std::nullopt;
    }
    return response.body;
}

// Fetches a list, waiting a frame at a time, and hands it over parsed (nothing on failure).
template <class Data>
engine::Routine FetchList(engine::HttpRequest request,
                          std::optional<Data> (*parse)(const std::string&),
                          std::function<void(const std::optional<Data>&)> done) {
    // The request, parser and callback are the routine's own copies, since it runs on after the
    // function that created it has returned.
    const WebCall call(Http(), std::move(request));
    while (!call.Done()) {
        co_await engine::NextFrame{};
    }
    const auto body = FetchedBody(call.Response());
    if (!body) {
        // The callback runs once whichever way the fetch ends: here with nothing, below with the
        // parsed list or with nothing when parsing fails.
        done(std::nullopt);
        co_return;
    }
    auto data = parse(*body);
    if (!data) {
        TheLog().Error("Error getting scores! The answer is not a score list: " + *body);
    }
    done(data);
}

// Posts one score form, waiting a frame at a time, and logs how it went.
engine::Routine PostScore(const ScoreOutbox::Entry& entry, engine::HttpResponse& answer) {
    // Both parameters are references, so the caller must keep the entry and the answer alive until
    // this routine ends; the callers here do so by awaiting it.
    const WebCall call(
        Http(), WebCall::SignedPost(protocol::kHighScoresPath, entry.form, entry.signedValue));
    while (!call.Done()) {
        co_await engine::NextFrame{};
    }
    answer = call.Response();
    if (!answer.networkError && !answer.HttpError()) {
        TheLog().Info(answer.body);
    }
    ReportResponse(answer, {"Error posting scores! Response code: ",
                            "Error response submitting high score: ", engine::LogLevel::Error});
}

}  // namespace

engine::Routine SubmitScore(ScoreSubmission submission) {
    // Refers into the by-value parameter, which lives in the routine's frame and so outlasts every
    // wait below.
    const ScoreDataRowV2& s = submission.row;
    // One string serves as both the form field and the signed value, so the two cannot differ.
    const std::string score = std::to_string(s.score);
    TheLog().Info("Submitting high score: name=" + s.name + ", score=" + score +
                  ", characterClass=" + std::to_string(s.characterClass) + ", avatar=" +
                  std::to_string(s.avatar) + ", gloryLevel=" + std::to_string(s.gloryLevel));
    ScoreOutbox::Entry entry{{{"name", s.name},
                              {"score", score},
                              {"characterClass", std::to_string(s.characterClass)},
                              {"avatar", std::to_string(s.avatar)},
                              {"gloryLevel", std::to_string(s.gloryLevel)},
                              {"deviceID", Config::GetDeviceID()},
                              {"runID", Config::GetRunID()},
                              {"info", s.info}},
                             score};
    // After the older form's fields, so a server that knows only those reads them as before.
    if (!submission.replay.empty()) {
        // Form fields are text, so the replay's raw bytes are encoded first.
        entry.form.emplace_back("replay", protocol::EncodeBase64(submission.replay));
    }
    if (!submission.daily.empty()) {
        entry.form.emplace_back("daily", submission.daily);
    }
    engine::HttpResponse response;
    co_await PostScore(entry, response);
    auto& outbox = ScoreOutbox::Current();
    // With a 503 the entry is kept. With a 400 it is not, yet the kept scores are still tried,
    // since the server did answer.
    if (ScoreOutbox::WorthRetrying(response)) {
        TheLog().Info("The score is kept and will be sent later.");
        outbox.Keep(entry);
    } else if (!outbox.Pending().empty()) {
        // The server answers again: what was kept goes now.
        co_await SendPendingScores();
    }
}

engine::Routine SendPendingScores() {
    auto& outbox = ScoreOutbox::Current();
    // The flag is raised before the first wait, so a second routine started while this one is
    // suspended leaves at once.
    if (outbox.sending) {
        co_return;
    }
    outbox.sending = true;
    // Pending returns a copy, so Forget can shorten the stored list during the loop. A score kept
    // meanwhile is not in this copy and waits for a later send.
    for (const auto& entry : outbox.Pending()) {
        engine::HttpResponse response;
        co_await PostScore(entry, response);
        // With three kept scores and a 503 on the second, the first is gone and the other two
        // stay. Leaving by break still reaches the line that lowers the flag.
        if (ScoreOutbox::WorthRetrying(response)) {
            // Still out of reach: the rest would fail the same way.
            break;
        }
        // Reached when the score was taken and also when it was refused for good, so a hopeless
        // entry does not hold up those behind it.
        outbox.Forget(entry);
    }
    outbox.sending = false;
}

engine::Routine FetchScores(int characterClass,
                            std::function<void(const std::optional<ScoreDataV2>&)> done) {
    return FetchList(WebCall::Get(std::string(protocol::kHighScoresPath) +
                                  "?characterClass=" + std::to_string(characterClass)),
                     ParseScoreDataV2, std::move(done));
}

engine::Routine FetchDailyScores(const std::string& date,
                                 std::function<void(const std::optional<ScoreDataV2>&)> done) {
    // This function is not a routine itself: the date is copied into the request before it
    // returns, so the caller's string need not outlive the call.
    return FetchList(WebCall::Get(std::string(protocol::kHighScoresPath) + "?daily=" + date),
                     ParseScoreDataV2, std::move(done));
}

engine::Routine FetchAllScores(std::function<void(const std::optional<ScoreData>&)> done) {
    // Without a query the answer is read by the older parser, hence ScoreData rather than
    // ScoreDataV2.
    return FetchList(WebCall::Get(protocol::kHighScoresPath), ParseScoreData, std::move(done));
}

}  // namespace vf
