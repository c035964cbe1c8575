#pragma once
#include <cstddef>
#include <cstdint>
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
    // The run's replay file as the form carried it, in Base64; empty from an older game.
    std::string replay{};
    // The daily run's date, YYYY-MM-DD; empty for any other run.
    std::string daily{};
};

// A stored score waiting for its replay to be played. `attempt` counts the times a worker took
// it; only the worker holding the latest attempt may finish it.
struct VerifyJob {
    std::int64_t scoreId = 0;
    int attempt = 0;
    ScoreRow row;
    std::string daily{};
    std::string replay{};
};

// What playing a job's replay showed: the score verified, or the reason it is not.
struct JobOutcome {
    bool verified = false;
    std::string reason;
};

// A replay an operator may look at: it did not play to the record posted with it.
struct RefusedReplay {
    std::int64_t scoreId = 0;
    std::string reason;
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
    std::size_t verified = 0;
    // Jobs not finished yet (waiting or taken), and replays refused.
    std::size_t verifyJobs = 0;
    std::size_t refusedReplays = 0;
};

}  // namespace vf::server
