#pragma once
#include <optional>
#include <string>
#include <vector>

#include "server/Records.h"

namespace vf::server {

enum class AddOutcome { Added, Duplicate };

// How many requests one device or network address may send: a burst, then a steady rate.
struct RateLimit {
    double burst = 10;
    double perMinute = 6;
};

// Where the server keeps what it accepted. Implementations are safe to call from several
// request threads at once and reach their database only through prepared statements.
class ScoreStore {
  public:
    virtual ~ScoreStore() = default;

    // Stores a score once: a second score from the same device and run is a duplicate and is
    // not stored again (scores without a run identifier are always stored). A score with a
    // replay is stored unverified with it and a job to play it, all in one transaction.
    virtual AddOutcome AddScore(const ScoreSubmission& submission) = 0;
    // Verified scores first, then the best, ties in the order they arrived; one class, or all of
    // them, of the runs that were not daily ones.
    virtual std::vector<ScoreRow> TopScores(std::optional<int> characterClass, int limit) = 0;
    // The same for the daily run of one date (YYYY-MM-DD).
    virtual std::vector<ScoreRow> TopScoresOfDay(const std::string& daily, int limit) = 0;

    // Takes a verification job no other worker holds, for `leaseSeconds` from `now` (seconds on
    // the clock every worker shares); a job whose worker died is taken again once its lease ran
    // out. Nothing when none is waiting.
    virtual std::optional<VerifyJob> TakeJob(double now, double leaseSeconds) = 0;
    // Ends the job with its outcome: the score marked verified, or the reason kept beside the
    // replay for an operator. False (and nothing changed) when the job was taken again since.
    virtual bool FinishJob(const VerifyJob& job, const JobOutcome& outcome) = 0;
    // The replays refused so far, oldest score first.
    virtual std::vector<RefusedReplay> RefusedReplays(int limit) = 0;
    virtual void AddLog(const LogReport& report) = 0;
    virtual void AddRunStats(const RunStats& stats) = 0;
    virtual StoreCounts Counts() = 0;

    // Takes a token from a rate limit's bucket, filled up first by the time since it was last
    // touched; false when it holds less than one. One atomic statement, so server processes
    // sharing the database never both take the last token. `now` is in seconds; a clock that
    // steps back gives nothing.
    virtual bool TakeToken(const std::string& bucket, RateLimit limit, double now) = 0;
    // Forgets the buckets of one kind ("kind:key") last touched before `before`.
    virtual void ForgetFullBuckets(const std::string& kind, double before) = 0;
};

}  // namespace vf::server
