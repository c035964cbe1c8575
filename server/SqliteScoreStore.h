#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/ScoreStore.h"

struct sqlite3;

namespace vf::server {

// The embedded store: one SQLite file in write-ahead-log mode. One connection serves every
// request thread in turn; other processes may share the file, waiting briefly for its lock,
// but each keeps its own rate limits, in memory.
class SqliteScoreStore : public ScoreStore {
  public:
    // Opens or creates the file and its tables; throws std::runtime_error when it cannot.
    explicit SqliteScoreStore(const std::string& path);
    ~SqliteScoreStore() override;

    AddOutcome AddScore(const ScoreSubmission& submission) override;
    std::vector<ScoreRow> TopScores(std::optional<int> characterClass, int limit) override;
    std::vector<ScoreRow> TopScoresOfDay(const std::string& daily, int limit) override;
    std::optional<VerifyJob> TakeJob(double now, double leaseSeconds) override;
    bool FinishJob(const VerifyJob& job, const JobOutcome& outcome) override;
    std::vector<RefusedReplay> RefusedReplays(int limit) override;
    void AddLog(const LogReport& report) override;
    void AddRunStats(const RunStats& stats) override;
    StoreCounts Counts() override;
    bool TakeToken(const std::string& bucket, RateLimit limit, double now) override;
    void ForgetFullBuckets(const std::string& kind, double before) override;

  private:
    class Statement;
    class Transaction;
    void Execute(const char* sql);
    // Adds a column to a table made by an older server; one already there is left as it is.
    void AddColumnUnlessThere(const std::string& sql);
    static std::vector<ScoreRow> ReadRows(Statement& query);
    // Copies the write-ahead log into the file now and then, on a connection of its own.
    void StartCheckpoints(const std::string& path);
    std::size_t CountRows(Statement& count);

    struct CloseDatabase {
        void operator()(sqlite3* handle) const;
    };

    std::mutex mutex;
    // Declared before the statements so it closes after they are finalised.
    std::unique_ptr<sqlite3, CloseDatabase> db;
    std::unique_ptr<Statement> insertScore;
    std::unique_ptr<Statement> topOfClass;
    std::unique_ptr<Statement> topOfAll;
    std::unique_ptr<Statement> insertLog;
    std::unique_ptr<Statement> insertRunStats;
    std::unique_ptr<Statement> countScores;
    std::unique_ptr<Statement> countLogs;
    std::unique_ptr<Statement> countRunStats;
    std::unique_ptr<Statement> takeToken;
    std::unique_ptr<Statement> forgetBuckets;
    std::unique_ptr<Statement> countVerified;
    std::unique_ptr<Statement> countJobs;
    std::unique_ptr<Statement> countRefused;
    std::unique_ptr<Statement> topOfDay;
    std::unique_ptr<Statement> insertReplay;
    std::unique_ptr<Statement> insertJob;
    std::unique_ptr<Statement> takeJob;
    std::unique_ptr<Statement> jobScore;
    std::unique_ptr<Statement> finishJob;
    std::unique_ptr<Statement> markVerified;
    std::unique_ptr<Statement> insertRefusal;
    std::unique_ptr<Statement> refusedReplays;
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;
};

}  // namespace vf::server
