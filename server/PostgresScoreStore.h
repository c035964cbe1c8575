#pragma once
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>

#include "server/ScoreStore.h"

namespace vf::server {

// The shared store: several server processes use one PostgreSQL database. Each process keeps
// one connection, opened again when it breaks; the password comes from libpq's own PGPASSWORD.
class PostgresScoreStore : public ScoreStore {
  public:
    // Connects with a libpq connection string and creates the tables when they are missing;
    // throws when the database cannot be reached.
    explicit PostgresScoreStore(std::string connectionString);
    ~PostgresScoreStore() override;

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
    // The open connection, reconnecting and preparing the statements first when needed.
    pqxx::connection& Connection();

    std::string connectionString;
    std::mutex mutex;
    std::unique_ptr<pqxx::connection> connection;
};

}  // namespace vf::server
