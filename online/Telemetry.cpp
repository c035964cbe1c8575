/*
 * Sends log reports and encounter statistics to the server as signed form posts, and finds the
 * routine host for a run in progress. Both posting functions build their request at once and hand
 * it to one shared coroutine, which waits frame by frame and then logs a bad outcome. The caller
 * is not told whether a post succeeded.
 */
#include "online/Telemetry.h"

#include "core/World.h"
#include "online/Config.h"
#include "online/EncounterStats.h"
#include "online/ScoreRequests.h"
#include "online/WebCall.h"
#include "run/GameManager.h"

namespace vf {

namespace {

// Ordinary level: these must never become reports themselves.
const ResponseMessages LogMessages{
    "Error posting logs! Response code: ", "Error response posting log: ", engine::LogLevel::Info};
const ResponseMessages StatsMessages{
    "Error posting encounter stats! Response code: ", "Error response posting encounter stats: ",
    engine::LogLevel::Info};

// Both parameters are taken by value so that they live in the coroutine's frame across the waits;
// a reference to a caller's temporary would dangle after a suspension.
engine::Routine Post(engine::HttpRequest request, ResponseMessages messages) {
    // The frame owns the call, so destroying the routine early runs its destructor, which cancels
    // the exchange.
    const WebCall call(World::Current().GetEngine().Http(), std::move(request));
    while (!call.Done()) {
        co_await engine::NextFrame{};
    }
    ReportResponse(call.Response(), messages);
}

}  // namespace

const engine::RoutineHost* RunControllerHost() {
    if (GameManager::Instance() == nullptr) {
        return nullptr;
    }
    auto& engine = World::Current().GetEngine();
    engine::Scene* scene = engine.CurrentScene();
    // Without a current scene the engine's process host is returned, not null.
    if (scene == nullptr) {
        return &engine.ProcessHost();
    }
    // The controller stays in the world after its scene; it runs a run only in the floor scene.
    return scene->Name() == "Floor" ? &scene->Routines() : nullptr;
}

engine::Routine PostLogReport(std::string payload) {
    const std::string device = Config::GetDeviceID();
    return Post(
        WebCall::SignedPost(
            protocol::kLogsPath,
            {{"deviceID", device}, {"version", Config::Version()}, {"payload", payload}}, device),
        LogMessages);
}

// Not a coroutine itself: the form is filled before this returns, so the statistics need not
// outlive the call.
engine::Routine PostRunStats(const EncounterStats& s) {
    const std::string run = Config::GetRunID();
    const engine::FormFields form{
        {"runID", run},
        {"deviceID", Config::GetDeviceID()},
        {"version", Config::Version()},
        {"characterClass", std::to_string(static_cast<int>(s.characterClass))},
        {"gloryLevel", std::to_string(static_cast<int>(s.gloryLevel))},
        {"encounter", s.encounterStr},
        {"startHealth", std::to_string(s.startHealth)},
        {"endHealth", std::to_string(s.endHealth)},
        {"maxHealth", std::to_string(s.maxHealth)},
        {"floorIdx", std::to_string(s.floorIdx)},
        {"turnsTaken", std::to_string(s.turnsThisEncounter)},
        {"cardsPlayed", s.cardsStr}};
    return Post(WebCall::SignedPost(protocol::kRunStatsPath, form, run), StatsMessages);
}

}  // namespace vf
