#pragma once
#include <httplib.h>

#include <string>

#include "server/PastRunRecord.h"
#include "server/ScoreService.h"
#include "server/Signature.h"

namespace vf::server::testing {

inline constexpr const char* kSigningText = "a-test-signing-text-of-29-ch.";

// The XML text the game sends for a run, with the record's fields in the game's order.
inline std::string RunRecordXml(const PastRunRecord& run) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n") +
           "<PastRun xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
           "  <didWin>" + (run.didWin ? "true" : "false") + "</didWin>\n" + "  <characterClass>" +
           std::to_string(run.characterClass) + "</characterClass>\n" + "  <avatar>" +
           std::to_string(run.avatar) + "</avatar>\n  <level>3</level>\n" + "  <floor>" +
           std::to_string(run.floor) + "</floor>\n  <xp>40</xp>\n" + "  <gold>" +
           std::to_string(run.gold) + "</gold>\n" + "  <encounters>" +
           std::to_string(run.encounters) + "</encounters>\n" +
           "  <tilesWalked>210</tilesWalked>\n" + "  <score>" + std::to_string(run.score) +
           "</score>\n" + "  <gloryLevel>" + std::to_string(run.gloryLevel) + "</gloryLevel>\n" +
           "  <cards> - Defend\n - Strike x 2\n</cards>\n" +
           "  <altars>\nAltars:\nNone!</altars>\n" +
           "  <deathText>Withered heartlessly on floor 3</deathText>\n" +
           "  <wasUploaded>true</wasUploaded>\n</PastRun>";
}

// A run whose stored score is what the game computes for it.
inline PastRunRecord HonestRun(int characterClass, int gold, int gloryLevel = 0) {
    PastRunRecord run;
    run.characterClass = characterClass;
    run.floor = 3;
    run.gold = gold;
    run.encounters = 4;
    run.gloryLevel = gloryLevel;
    run.score = static_cast<int>(ScoreOfRun(run));
    return run;
}

// The form the game posts for a run, fields in its order.
inline httplib::Params ScoreForm(const PastRunRecord& run, const std::string& name,
                                 const std::string& deviceId, const std::string& runId) {
    return {{"name", name},
            {"score", std::to_string(run.score)},
            {"characterClass", std::to_string(run.characterClass)},
            {"avatar", std::to_string(run.avatar)},
            {"gloryLevel", std::to_string(run.gloryLevel)},
            {"deviceID", deviceId},
            {"runID", runId},
            {"info", RunRecordXml(run)}};
}

// The signature header over one value, as the game makes it.
inline httplib::Headers SignedBy(const std::string& value,
                                 const std::string& signingText = kSigningText) {
    return {{"X-Authorization", SignValue(value, signingText)}};
}

// A score form with its signature, posted by a client.
inline httplib::Result PostScore(httplib::Client& client, const httplib::Params& form) {
    return client.Post(kHighScoresPath, SignedBy(form.find("score")->second), form);
}

}  // namespace vf::server::testing
