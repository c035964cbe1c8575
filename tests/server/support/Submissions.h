#pragma once
#include <httplib.h>

#include <string>

#include "protocol/Base64.h"
#include "protocol/DailyRun.h"
#include "protocol/RequestSignature.h"
#include "protocol/RunRecordXml.h"
#include "protocol/RunScore.h"
#include "replay/ReplayCodec.h"
#include "server/ScoreService.h"

namespace vf::server::testing {

inline constexpr const char* kSigningText = "a-test-signing-text-of-29-ch.";

// A run whose stored score is what the game computes for it.
inline protocol::RunRecord HonestRun(int characterClass, int gold, int gloryLevel = 0) {
    protocol::RunRecord run;
    run.characterClass = characterClass;
    run.level = 3;
    run.floor = 3;
    run.xp = 40;
    run.gold = gold;
    run.encounters = 4;
    run.tilesWalked = 210;
    run.gloryLevel = gloryLevel;
    run.score = static_cast<int>(protocol::RunScore(run));
    run.cards = " - Defend\n - Strike x 2\n";
    run.altars = "\nAltars:\nNone!";
    run.deathText = "Withered heartlessly on floor 3";
    run.wasUploaded = true;
    return run;
}

// The form the game posts for a run, fields in its order.
inline httplib::Params ScoreForm(const protocol::RunRecord& run, const std::string& name,
                                 const std::string& deviceId, const std::string& runId) {
    return {{"name", name},
            {"score", std::to_string(run.score)},
            {"characterClass", std::to_string(run.characterClass)},
            {"avatar", std::to_string(run.avatar)},
            {"gloryLevel", std::to_string(run.gloryLevel)},
            {"deviceID", deviceId},
            {"runID", runId},
            {"info", protocol::WriteRunRecord(run)}};
}

// The Base64 of a replay that is only its header, a daily run's as the date's derivation gives
// it; with the seed of the day `seedDayOffset` days later when that is not 0.
inline std::string DailyReplay(const std::string& date, int seedDayOffset = 0) {
    const auto day = *protocol::ParseDailyDate(date);
    const auto seedDay = protocol::DailyDateAt((protocol::DaysSinceEpoch(day) + seedDayOffset) *
                                               std::int64_t{86400});
    const auto run = protocol::DailyRunFor(day);
    replay::Replay replay;
    replay.header.version = "1.0";
    replay.header.seed = protocol::DailyRunFor(seedDay).seed;
    replay.header.characterClass = static_cast<CharacterClass>(run.characterClass);
    replay.header.glory = static_cast<GloryLevel>(run.gloryLevel);
    replay.header.dailyDate = protocol::DailyDateNumber(day);
    return protocol::EncodeBase64(replay::EncodeReplay(replay));
}

// The signature header over one value, as the game makes it.
inline httplib::Headers SignedBy(const std::string& value,
                                 const std::string& signingText = kSigningText) {
    return {{protocol::kSignatureHeader, protocol::SignValue(value, signingText)}};
}

// A score form with its signature, posted by a client.
inline httplib::Result PostScore(httplib::Client& client, const httplib::Params& form) {
    return client.Post(kHighScoresPath, SignedBy(form.find("score")->second), form);
}

}  // namespace vf::server::testing
