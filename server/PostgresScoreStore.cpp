/*
 * Keeps scores, replay jobs, logs, run statistics and rate-limit buckets in PostgreSQL over one
 * connection guarded by a mutex. The public methods take the mutex, get the connection, run
 * prepared statements in one transaction and commit; leaving without the commit rolls back. A
 * score posted with a replay also gets a job, which a worker takes with TakeJob and settles with
 * FinishJob, leaving the score verified or a refusal recorded. Placeholders in the SQL text are
 * filled in here with PostgreSQL's own words.
 */
#include "server/PostgresScoreStore.h"

#include <pqxx/pqxx>

#include "server/StoreSchema.h"
#include "server/TextUtil.h"

namespace vf::server {

namespace {

// Any constant: it only keeps two processes from creating the tables at the same moment.
constexpr long kSchemaLockKey = 0x76665331;

// Runs as one transaction. The advisory lock is held until it ends, so a second process starting
// at the same moment waits, then finds the index made and leaves. PostgreSQL rolls back table
// creation like any other change, so a failure midway leaves no index that could pass for a
// finished schema.
void CreateSchema(pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLockKey);
    // A database already made as this server makes it is left alone: the statements below lock
    // whole tables, and a worker's transaction waiting on one while it holds a job's row
    // would deadlock with them. The last index made stands for the whole schema.
    const auto made = work.exec1("SELECT to_regclass('verify_jobs_by_lease') IS NOT NULL");
    // to_regclass gives NULL for an unknown name instead of an error, so a new database yields
    // false here.
    if (made[0].as<bool>()) {
        work.commit();
        return;
    }
    for (const char* statement : kSchemaStatements) {
        work.exec(ReplaceAll(statement, "{ID}", "BIGSERIAL PRIMARY KEY"));
    }
    // IF NOT EXISTS passes over a column that is already there; without it the error would undo
    // the whole transaction.
    for (const char* upgrade : kScoreColumnUpgrades) {
        work.exec(ReplaceAll(upgrade, "{IF_NOT_EXISTS}", "IF NOT EXISTS"));
    }
    for (const char* statement : kIndexStatements) {
        work.exec(statement);
    }
    work.exec(ReplaceAll(kRateBucketsTable, "{TABLE}", "TABLE"));
    work.commit();
}

// Prepared statements belong to one database session, so a new connection needs the whole list
// again before its first query.
void Prepare(pqxx::connection& connection) {
    connection.prepare("insert_score", kInsertScoreSql);
    connection.prepare("top_of_class", kTopOfClassSql);
    connection.prepare("top_of_all", kTopOfAllSql);
    connection.prepare("insert_log", kInsertLogSql);
    connection.prepare("insert_run_stats", kInsertRunStatsSql);
    connection.prepare("count_scores", kCountScoresSql);
    connection.prepare("count_logs", kCountLogsSql);
    connection.prepare("count_run_stats", kCountRunStatsSql);
    // MIN and MAX are aggregates over rows in PostgreSQL; the smaller or larger of two values is
    // LEAST or GREATEST.
    connection.prepare(
        "take_token", ReplaceAll(ReplaceAll(kTakeTokenSql, "{MIN}", "LEAST"), "{MAX}", "GREATEST"));
    connection.prepare("forget_buckets", kForgetBucketsSql);
    connection.prepare("count_verified", kCountVerifiedSql);
    connection.prepare("count_jobs", kCountJobsSql);
    connection.prepare("count_refused", kCountRefusedSql);
    connection.prepare("top_of_day", kTopOfDaySql);
    connection.prepare("insert_replay", kInsertReplaySql);
    connection.prepare("insert_job", kInsertJobSql);
    // SKIP LOCKED passes over job rows another transaction has locked, so workers in several
    // processes take different jobs without waiting for each other.
    connection.prepare("take_job",
                       ReplaceAll(kTakeJobSql, "{SKIP_LOCKED}", "FOR UPDATE SKIP LOCKED"));
    connection.prepare("job_score", kJobScoreSql);
    connection.prepare("finish_job", kFinishJobSql);
    connection.prepare("mark_verified", kMarkVerifiedSql);
    connection.prepare("insert_refusal", kInsertRefusalSql);
    connection.prepare("refused_replays", kRefusedReplaysSql);
}

// Reads columns by position: the listing queries must select them in the order ScoreRow declares
// its fields. The seventh is a number, where 1 sets the last flag. A NULL in one of them makes
// as() throw.
std::vector<ScoreRow> ReadRows(const pqxx::result& result) {
    std::vector<ScoreRow> rows;
    rows.reserve(result.size());
    for (const auto& row : result) {
        rows.push_back({row[0].as<std::string>(), row[1].as<int>(), row[2].as<int>(),
                        row[3].as<int>(), row[4].as<int>(), row[5].as<std::string>(),
                        row[6].as<int>() == 1});
    }
    return rows;
}

// exec_prepared1 throws unless exactly one row comes back, which a count without grouping gives.
std::size_t CountOf(pqxx::work& work, const char* statement) {
    return work.exec_prepared1(statement)[0].as<std::size_t>();
}

}  // namespace

PostgresScoreStore::PostgresScoreStore(std::string connectionString)
    : connectionString(std::move(connectionString)) {
    std::lock_guard lock(mutex);
    CreateSchema(Connection());
}

PostgresScoreStore::~PostgresScoreStore() = default;

// Call it with the mutex held, and use the reference only while holding it: a later call may
// replace the connection. A break noticed during a query still fails that query; the next call
// reconnects.
pqxx::connection& PostgresScoreStore::Connection() {
    if (!connection || !connection->is_open()) {
        connection.reset();
        auto fresh = std::make_unique<pqxx::connection>(connectionString);
        Prepare(*fresh);
        // Stored only once the statements are prepared. If connecting or preparing throws, the
        // pointer stays null and the next call starts over.
        connection = std::move(fresh);
    }
    return *connection;
}

AddOutcome PostgresScoreStore::AddScore(const ScoreSubmission& submission) {
    const ScoreRow& row = submission.row;
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result result = work.exec_prepared(
        "insert_score", row.name, row.score, row.characterClass, row.avatar, row.gloryLevel,
        submission.deviceId, submission.runId, row.info, submission.daily);
    // No returned row means the insert added nothing. There is nothing to commit, so the
    // transaction is simply dropped.
    if (result.empty()) {
        return AddOutcome::Duplicate;
    }
    // The score, its replay and its job are committed together, so a worker cannot see a job whose
    // score or replay is not stored yet.
    if (!submission.replay.empty()) {
        const auto id = result[0][0].as<std::int64_t>();
        work.exec_prepared("insert_replay", id, submission.replay);
        work.exec_prepared("insert_job", id);
    }
    work.commit();
    return AddOutcome::Added;
}

std::vector<ScoreRow> PostgresScoreStore::TopScores(std::optional<int> characterClass, int limit) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result result = characterClass
                                    ? work.exec_prepared("top_of_class", *characterClass, limit)
                                    : work.exec_prepared("top_of_all", limit);
    // The result already holds its rows in memory, so they can be read after the commit.
    work.commit();
    return ReadRows(result);
}

std::vector<ScoreRow> PostgresScoreStore::TopScoresOfDay(const std::string& daily, int limit) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result result = work.exec_prepared("top_of_day", daily, limit);
    work.commit();
    return ReadRows(result);
}

// Takes one job for leaseSeconds from now, or returns nothing when none can be taken. The commit
// makes the taking visible to other processes before the replay is played, so no transaction stays
// open during that work.
std::optional<VerifyJob> PostgresScoreStore::TakeJob(double now, double leaseSeconds) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result taken = work.exec_prepared("take_job", now, leaseSeconds);
    if (taken.empty()) {
        return std::nullopt;
    }
    VerifyJob job;
    job.scoreId = taken[0][0].as<std::int64_t>();
    job.attempt = taken[0][1].as<int>();
    const pqxx::result score = work.exec_prepared("job_score", job.scoreId);
    work.commit();
    // Column 6 is the daily date here, not the flag ReadRows expects. If no score row is found,
    // the job is still returned, with an empty row and replay.
    if (!score.empty()) {
        const auto& row = score[0];
        job.row = {row[0].as<std::string>(), row[1].as<int>(), row[2].as<int>(),
                   row[3].as<int>(),         row[4].as<int>(), row[5].as<std::string>()};
        job.daily = row[6].as<std::string>();
        job.replay = row[7].as<std::string>();
    }
    return job;
}

// Removes the claim and records the outcome in one transaction, so a job cannot end without its
// result.
bool PostgresScoreStore::FinishJob(const VerifyJob& job, const JobOutcome& outcome) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    // The attempt number shuts out a worker that was too slow. If A took attempt 1 and B later
    // took the same job as attempt 2, A's call matches no row and returns false without recording
    // anything, while B's goes through.
    if (work.exec_prepared("finish_job", job.scoreId, job.attempt).affected_rows() != 1) {
        return false;
    }
    if (outcome.verified) {
        work.exec_prepared("mark_verified", job.scoreId);
    } else {
        work.exec_prepared("insert_refusal", job.scoreId, outcome.reason);
    }
    work.commit();
    return true;
}

std::vector<RefusedReplay> PostgresScoreStore::RefusedReplays(int limit) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result result = work.exec_prepared("refused_replays", limit);
    work.commit();
    std::vector<RefusedReplay> refused;
    for (const auto& row : result) {
        refused.push_back({row[0].as<std::int64_t>(), row[1].as<std::string>()});
    }
    return refused;
}

void PostgresScoreStore::AddLog(const LogReport& report) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    work.exec_prepared("insert_log", report.deviceId, report.version, report.condition,
                       report.stackTrace, report.deviceModel, report.deviceType);
    work.commit();
}

// Parameters are matched by position, so this order must follow the placeholders of the insert
// statement.
void PostgresScoreStore::AddRunStats(const RunStats& stats) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    work.exec_prepared("insert_run_stats", stats.runId, stats.deviceId, stats.version,
                       stats.characterClass, stats.gloryLevel, stats.encounter, stats.startHealth,
                       stats.endHealth, stats.maxHealth, stats.floorIdx, stats.turnsTaken,
                       stats.cardsPlayed);
    work.commit();
}

// The decision is made by the statement itself: one affected row means a token was taken, none
// means the bucket had too few. Processes sharing the database therefore need no lock of their
// own.
bool PostgresScoreStore::TakeToken(const std::string& bucket, RateLimit limit, double now) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    const pqxx::result result =
        work.exec_prepared("take_token", bucket, limit.burst, limit.perMinute, now);
    work.commit();
    return result.affected_rows() == 1;
}

// Bucket names are the kind, a colon and the key, as RateLimiter builds them. The pattern for kind
// "ip" is "ip:%", and the colon keeps a kind such as "ipv6" out of it.
void PostgresScoreStore::ForgetFullBuckets(const std::string& kind, double before) {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    work.exec_prepared("forget_buckets", kind + ":%", before);
    work.commit();
}

// The values fill StoreCounts by position, so their order must follow its fields. Each count is a
// separate query, and other processes may write between them.
StoreCounts PostgresScoreStore::Counts() {
    std::lock_guard lock(mutex);
    pqxx::work work(Connection());
    StoreCounts counts{CountOf(work, "count_scores"),    CountOf(work, "count_logs"),
                       CountOf(work, "count_run_stats"), CountOf(work, "count_verified"),
                       CountOf(work, "count_jobs"),      CountOf(work, "count_refused")};
    work.commit();
    return counts;
}

}  // namespace vf::server
