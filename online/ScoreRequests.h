#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "online/ScoreRecords.h"
#include "protocol/Endpoints.h"

namespace vf {

// What a finished run is submitted with: the row the table will show (whether it is verified is
// the server's to say, so that member is not sent) and what lets the server play the run itself.
struct ScoreSubmission {
    ScoreDataRowV2 row;
    // The run's replay file; empty when the run was not recorded.
    std::vector<std::uint8_t> replay;
    // The date of a daily run as "YYYY-MM-DD"; empty for any other run.
    std::string daily;
};

// A replay longer than this is not sent: the score goes on its own rather than be refused.
inline constexpr std::uintmax_t MaxSubmittedReplayBytes = 64 * 1024;

// Posts a score and logs how it went. A score that cannot get through now (no connection, a
// time-out, a failing server) is kept and sent later; once the server takes one, the kept ones
// follow.
engine::Routine SubmitScore(ScoreSubmission submission);
// Sends the kept scores, oldest first, until one still cannot get through.
engine::Routine SendPendingScores();
// Fetches one class's table (-1: every class); done gets the rows, or nothing when the scores
// could not be loaded (which is logged).
engine::Routine FetchScores(int characterClass,
                            std::function<void(const std::optional<ScoreDataV2>&)> done);
// Fetches the table of one date's daily run ("YYYY-MM-DD").
engine::Routine FetchDailyScores(const std::string& date,
                                 std::function<void(const std::optional<ScoreDataV2>&)> done);
// Fetches the older list of every class.
engine::Routine FetchAllScores(std::function<void(const std::optional<ScoreData>&)> done);

}  // namespace vf
