#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "online/ScoreRecords.h"
#include "protocol/Endpoints.h"

namespace vf {

// What a finished run is submitted with.
struct ScoreSubmission {
    std::string name;
    int score = 0;
    int characterClass = 0;
    int avatar = 0;
    int gloryLevel = 0;
    // The run record as XML text.
    std::string info;
};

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
// Fetches the older list of every class.
engine::Routine FetchAllScores(std::function<void(const std::optional<ScoreData>&)> done);

}  // namespace vf
