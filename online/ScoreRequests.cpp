#include "online/ScoreRequests.h"

#include "core/World.h"
#include "online/Config.h"
#include "online/WebCall.h"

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
    const WebCall call(Http(), std::move(request));
    while (!call.Done()) {
        co_await engine::NextFrame{};
    }
    const auto body = FetchedBody(call.Response());
    if (!body) {
        done(std::nullopt);
        co_return;
    }
    auto data = parse(*body);
    if (!data) {
        TheLog().Error("Error getting scores! The answer is not a score list: " + *body);
    }
    done(data);
}

}  // namespace

engine::Routine SubmitScore(ScoreSubmission s) {
    const std::string score = std::to_string(s.score);
    TheLog().Info("Submitting high score: name=" + s.name + ", score=" + score +
                  ", characterClass=" + std::to_string(s.characterClass) + ", avatar=" +
                  std::to_string(s.avatar) + ", gloryLevel=" + std::to_string(s.gloryLevel));
    const engine::FormFields form{{"name", s.name},
                                  {"score", score},
                                  {"characterClass", std::to_string(s.characterClass)},
                                  {"avatar", std::to_string(s.avatar)},
                                  {"gloryLevel", std::to_string(s.gloryLevel)},
                                  {"deviceID", Config::GetDeviceID()},
                                  {"runID", Config::GetRunID()},
                                  {"info", s.info}};
    const WebCall call(Http(), WebCall::SignedPost(protocol::kHighScoresPath, form, score));
    while (!call.Done()) {
        co_await engine::NextFrame{};
    }
    const auto& response = call.Response();
    if (!response.networkError && !response.HttpError()) {
        TheLog().Info(response.body);
    }
    ReportResponse(response, {"Error posting scores! Response code: ",
                              "Error response submitting high score: ", engine::LogLevel::Error});
}

engine::Routine FetchScores(int characterClass,
                            std::function<void(const std::optional<ScoreDataV2>&)> done) {
    return FetchList(WebCall::Get(std::string(protocol::kHighScoresPath) +
                                  "?characterClass=" + std::to_string(characterClass)),
                     ParseScoreDataV2, std::move(done));
}

engine::Routine FetchAllScores(std::function<void(const std::optional<ScoreData>&)> done) {
    return FetchList(WebCall::Get(protocol::kHighScoresPath), ParseScoreData, std::move(done));
}

}  // namespace vf
