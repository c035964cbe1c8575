#pragma once
#include <optional>
#include <vector>

#include "server/Records.h"

namespace vf::server {

enum class AddOutcome { Added, Duplicate };

// Where the server keeps what it accepted. Implementations are safe to call from several
// request threads at once and reach their database only through prepared statements.
class ScoreStore {
  public:
    virtual ~ScoreStore() = default;

    // Stores a score once: a second score from the same device and run is a duplicate and is
    // not stored again (scores without a run identifier are always stored).
    virtual AddOutcome AddScore(const ScoreSubmission& submission) = 0;
    // The best scores first, ties in the order they arrived; one class, or all of them.
    virtual std::vector<ScoreRow> TopScores(std::optional<int> characterClass, int limit) = 0;
    virtual void AddLog(const LogReport& report) = 0;
    virtual void AddRunStats(const RunStats& stats) = 0;
    virtual StoreCounts Counts() = 0;
};

}  // namespace vf::server
