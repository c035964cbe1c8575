#pragma once
#include <cstddef>
#include <string>

#include "protocol/ScoreRecords.h"

namespace vf::server {

// One accepted high score, as stored and as listed; its run record is the XML our own writer
// made from the record that was checked.
using ScoreRow = protocol::ScoreDataRowV2;

// A score with the identifiers of the device and run that sent it.
struct ScoreSubmission {
    ScoreRow row;
    std::string deviceId;
    // Empty when the game had no run identifier.
    std::string runId;
};

// An error the game logged, with where it came from.
struct LogReport {
    std::string deviceId;
    std::string version;
    std::string condition;
    std::string stackTrace;
    std::string deviceModel;
    std::string deviceType;
};

// The statistics line of one battle, or of the victory.
struct RunStats {
    std::string runId;
    std::string deviceId;
    std::string version;
    int characterClass = 0;
    int gloryLevel = 0;
    std::string encounter;
    int startHealth = 0;
    int endHealth = 0;
    int maxHealth = 0;
    int floorIdx = 0;
    int turnsTaken = 0;
    std::string cardsPlayed;
};

// How many records of each kind a store holds.
struct StoreCounts {
    std::size_t scores = 0;
    std::size_t logs = 0;
    std::size_t runStats = 0;
};

}  // namespace vf::server
