/*
 * Keeps scores, replays, verification jobs, logs and run statistics in one SQLite file, and the
 * rate limit buckets in memory. The constructor sets up the schema and prepares the statements
 * once on a single connection; each public method then locks `mutex`, since the connection and its
 * statements are shared by the request threads. A Statement::Scope must surround each use of a
 * statement so the next use finds it reset. Work that spans several statements runs in a
 * Transaction, which rolls back on any exit before Commit. A second connection on a background
 * thread moves the write-ahead log into the file.
 */
#include "server/SqliteScoreStore.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "server/StoreSchema.h"
#include "server/TextUtil.h"

namespace vf::server {

namespace {

// The pause between two checkpoint passes. The log grows in the meantime, as automatic checkpoints
// are off on the main connection.
constexpr std::chrono::milliseconds kCheckpointEvery{500};

// SQLite leaves the handle null when it cannot allocate one, hence the fixed text. Otherwise the
// message belongs to the connection's latest call, so this must run before any other call on it.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// A prepared statement, reset and unbound after every use so it can be used again.
class SqliteScoreStore::Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        // On failure SQLite leaves stmt null, so nothing leaks although the destructor does not
        // run after a throwing constructor.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            Fail(db, "cannot prepare a statement");
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a caller may pass a temporary that is
        // gone before Step runs.
        Check(sqlite3_bind_text(stmt, Slot(index), text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, int value) {
        Check(sqlite3_bind_int(stmt, Slot(index), value));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt, Slot(index), value));
        return *this;
    }
    Statement& Bind(int index, double value) {
        Check(sqlite3_bind_double(stmt, Slot(index), value));
        return *this;
    }
    // Steps once: true while a row is ready.
    bool Step() {
        const int result = sqlite3_step(stmt);
        // Everything but a row or a normal end throws, including a broken constraint and a lock
        // still held after the busy timeout.
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            Fail(db, "a statement failed");
        }
        return result == SQLITE_ROW;
    }
    int Int(int column) const { return sqlite3_column_int(stmt, column); }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(stmt, column); }
    std::string Text(int column) const {
        // The text is fetched before its byte count, because the fetch may convert the value and
        // change its length. A NULL column gives a null pointer and is read as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text
                   ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                   : std::string();
    }

    // Leaves the statement ready for its next use, and its read lock released, however the
    // current use ends.
    class Scope {
      public:
        explicit Scope(Statement& statement) : statement(statement) {}
        // Without the reset, the next Bind would fail, as SQLite refuses to bind to a statement
        // that has been stepped and not reset. The result of the reset is ignored: it only repeats
        // an error that Step has already thrown.
        ~Scope() {
            sqlite3_reset(statement.stmt);
            sqlite3_clear_bindings(statement.stmt);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Statement& statement;
    };

  private:
    // SQLite numbers "$n" parameters in the order they first appear, not by n: find $n's slot.
    int Slot(int index) const {
        // In SQL that mentions $2 before $1, $2 has slot 1, so Bind(2, ...) must go there. A name
        // that is not found gives 0; the index is then used as it is, and Check throws if the
        // statement has no such slot.
        const int slot = sqlite3_bind_parameter_index(stmt, ("$" + std::to_string(index)).c_str());
        return slot > 0 ? slot : index;
    }
    void Check(int result) {
        if (result != SQLITE_OK) {
            Fail(db, "cannot bind a value");
        }
    }

    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

// BEGIN IMMEDIATE takes the file's write lock at once, so two processes on one file never both
// start writing; rolled back unless committed.
class SqliteScoreStore::Transaction {
  public:
    // If BEGIN fails, the constructor throws and the destructor never runs, so no rollback is
    // tried for a transaction that was not opened.
    explicit Transaction(SqliteScoreStore& store) : store(store) {
        store.Execute("BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (!committed) {
            // Calls SQLite directly because Execute throws, and this may run while another
            // exception is already on its way.
            sqlite3_exec(store.db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        store.Execute("COMMIT");
        // Set only after COMMIT succeeded; when it throws, the destructor still rolls back.
        committed = true;
    }

  private:
    SqliteScoreStore& store;
    bool committed = false;
};

// sqlite3_close refuses to close a connection that still has prepared statements, so they must be
// destroyed before it.
void SqliteScoreStore::CloseDatabase::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

SqliteScoreStore::SqliteScoreStore(const std::string& path) {
    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the check, as SQLite usually returns a handle even when opening fails, and
    // that handle has to be closed too.
    db.reset(handle);
    if (opened != SQLITE_OK) {
        Fail(handle, "cannot open the score database " + path);
    }
    // A lock held by another connection, such as a verification worker's, is waited for up to 5
    // seconds before a call fails.
    sqlite3_busy_timeout(handle, 5000);
    // With a write-ahead log, readers and a writer do not block each other. NORMAL skips the sync
    // at each commit: a power cut may lose the latest commits but does not corrupt the file.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    // Copying the log into the file (and syncing it) is left to a thread of its own, so no
    // request waits behind it.
    Execute("PRAGMA wal_autocheckpoint=0");
    // The order matters: tables first, then the columns an older file lacks, then the indexes,
    // which may name those columns.
    for (const char* statement : kSchemaStatements) {
        Execute(ReplaceAll(statement, "{ID}", "INTEGER PRIMARY KEY").c_str());
    }
    for (const char* upgrade : kScoreColumnUpgrades) {
        // SQLite has no IF NOT EXISTS for added columns, so the placeholder is cut out and the
        // resulting error is tolerated instead.
        AddColumnUnlessThere(ReplaceAll(upgrade, "{IF_NOT_EXISTS} ", ""));
    }
    for (const char* statement : kIndexStatements) {
        Execute(statement);
    }
    // One process uses the file at a time, so its rate limits need not go to disk: in memory
    // they cost no write per request.
    Execute("PRAGMA temp_store=MEMORY");
    // A temporary table belongs to this connection and vanishes with it, so a restart begins with
    // no buckets. temp_store is set first because changing it drops existing temporary tables.
    Execute(ReplaceAll(kRateBucketsTable, "{TABLE}", "TEMP TABLE").c_str());
    // Statements can be prepared only now, since SQLite checks the tables and columns they name
    // while preparing them.
    insertScore = std::make_unique<Statement>(handle, kInsertScoreSql);
    topOfClass = std::make_unique<Statement>(handle, kTopOfClassSql);
    topOfAll = std::make_unique<Statement>(handle, kTopOfAllSql);
    insertLog = std::make_unique<Statement>(handle, kInsertLogSql);
    insertRunStats = std::make_unique<Statement>(handle, kInsertRunStatsSql);
    countScores = std::make_unique<Statement>(handle, kCountScoresSql);
    countLogs = std::make_unique<Statement>(handle, kCountLogsSql);
    countRunStats = std::make_unique<Statement>(handle, kCountRunStatsSql);
    countVerified = std::make_unique<Statement>(handle, kCountVerifiedSql);
    countJobs = std::make_unique<Statement>(handle, kCountJobsSql);
    countRefused = std::make_unique<Statement>(handle, kCountRefusedSql);
    topOfDay = std::make_unique<Statement>(handle, kTopOfDaySql);
    insertReplay = std::make_unique<Statement>(handle, kInsertReplaySql);
    insertJob = std::make_unique<Statement>(handle, kInsertJobSql);
    // SQLite has no row locks to skip; the write lock TakeJob gets from its Transaction keeps two
    // workers from taking the same job.
    takeJob =
        std::make_unique<Statement>(handle, ReplaceAll(kTakeJobSql, "{SKIP_LOCKED}", "").c_str());
    jobScore = std::make_unique<Statement>(handle, kJobScoreSql);
    finishJob = std::make_unique<Statement>(handle, kFinishJobSql);
    markVerified = std::make_unique<Statement>(handle, kMarkVerifiedSql);
    insertRefusal = std::make_unique<Statement>(handle, kInsertRefusalSql);
    refusedReplays = std::make_unique<Statement>(handle, kRefusedReplaysSql);
    StartCheckpoints(path);
    // SQLite's min and max also work on several arguments within one row, which is what the
    // placeholders need. The local string hides the member of the same name, hence `this->` below.
    const std::string takeToken =
        ReplaceAll(ReplaceAll(kTakeTokenSql, "{MIN}", "min"), "{MAX}", "max");
    this->takeToken = std::make_unique<Statement>(handle, takeToken.c_str());
    forgetBuckets = std::make_unique<Statement>(handle, kForgetBucketsSql);
}

// `stopping` is set under the mutex so the thread cannot miss the wake-up between testing it and
// going to sleep. The join has to finish before the members the thread uses are destroyed.
SqliteScoreStore::~SqliteScoreStore() {
    {
        std::lock_guard lock(checkpointMutex);
        stopping = true;
    }
    checkpointWake.notify_all();
    if (checkpointer.joinable()) {
        checkpointer.join();
    }
}

void SqliteScoreStore::StartCheckpoints(const std::string& path) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        Fail(db.get(), "cannot open the score database " + path + " a second time");
    }
    sqlite3_busy_timeout(handle, 5000);
    // The thread owns this second connection and closes it when its loop ends. Having its own
    // connection, it never needs `mutex`, so requests go on during a checkpoint.
    checkpointer = std::thread([this, handle] {
        std::unique_lock lock(checkpointMutex);
        // wait_for returns the value of `stopping`: false after a timeout, which runs a pass, and
        // true at shutdown, which ends the loop.
        while (!checkpointWake.wait_for(lock, kCheckpointEvery, [this] { return stopping; })) {
            lock.unlock();
            // Passive: it copies what it can without waiting for readers or writers.
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        sqlite3_close(handle);
    });
}

void SqliteScoreStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free releases SQLite's buffer, as the exception outlives it.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("cannot set up the score database: " + message);
    }
}

void SqliteScoreStore::AddColumnUnlessThere(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        // The code for this error is a general one, so SQLite's wording is what tells a column
        // that already exists from a real failure.
        if (message.find("duplicate column") == std::string::npos) {
            throw std::runtime_error("cannot set up the score database: " + message);
        }
    }
}

AddOutcome SqliteScoreStore::AddScore(const ScoreSubmission& submission) {
    const ScoreRow& row = submission.row;
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    std::int64_t id = 0;
    {
        Statement::Scope scope(*insertScore);
        insertScore->Bind(1, row.name)
            .Bind(2, row.score)
            .Bind(3, row.characterClass)
            .Bind(4, row.avatar)
            .Bind(5, row.gloryLevel)
            .Bind(6, submission.deviceId)
            .Bind(7, submission.runId)
            .Bind(8, row.info)
            .Bind(9, submission.daily);
        // No row back means nothing was inserted, as this device and run already have a score.
        // Returning here resets the statement and then rolls the transaction back.
        if (!insertScore->Step()) {
            return AddOutcome::Duplicate;
        }
        id = insertScore->Int64(0);
        // RETURNING hands its row over before the statement is done: finish it.
        insertScore->Step();
    }
    // Without a replay there is nothing to verify, so no job is queued. With one, the replay and
    // the job are both tied to the new score's id.
    if (!submission.replay.empty()) {
        Statement::Scope replayScope(*insertReplay);
        insertReplay->Bind(1, id).Bind(2, submission.replay).Step();
        Statement::Scope jobScope(*insertJob);
        insertJob->Bind(1, id).Step();
    }
    // The scopes above have closed by now, which matters because SQLite refuses to commit while a
    // writing statement is unfinished.
    transaction.Commit();
    return AddOutcome::Added;
}

// The caller holds the lock and the Scope and has bound the parameters. Each query passed in must
// select name, score, class, avatar, glory level, info and verified in this order.
std::vector<ScoreRow> SqliteScoreStore::ReadRows(Statement& query) {
    std::vector<ScoreRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4),
                        query.Text(5), query.Int(6) == 1});
    }
    return rows;
}

std::vector<ScoreRow> SqliteScoreStore::TopScores(std::optional<int> characterClass, int limit) {
    std::lock_guard lock(mutex);
    Statement& query = characterClass ? *topOfClass : *topOfAll;
    Statement::Scope scope(query);
    if (characterClass) {
        // The limit is $2 when a class is given but $1 in the query over every class.
        query.Bind(1, *characterClass).Bind(2, limit);
    } else {
        query.Bind(1, limit);
    }
    return ReadRows(query);
}

std::vector<ScoreRow> SqliteScoreStore::TopScoresOfDay(const std::string& daily, int limit) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*topOfDay);
    topOfDay->Bind(1, daily).Bind(2, limit);
    return ReadRows(*topOfDay);
}

std::optional<VerifyJob> SqliteScoreStore::TakeJob(double now, double leaseSeconds) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    VerifyJob job;
    {
        Statement::Scope scope(*takeJob);
        if (!takeJob->Bind(1, now).Bind(2, leaseSeconds).Step()) {
            return std::nullopt;
        }
        job.scoreId = takeJob->Int64(0);
        // The attempt number goes back in with FinishJob, which uses it to tell this lease from a
        // later one.
        job.attempt = takeJob->Int(1);
        takeJob->Step();
    }
    {
        Statement::Scope scope(*jobScore);
        if (jobScore->Bind(1, job.scoreId).Step()) {
            job.row = {jobScore->Text(0), jobScore->Int(1), jobScore->Int(2),
                       jobScore->Int(3),  jobScore->Int(4), jobScore->Text(5)};
            job.daily = jobScore->Text(6);
            job.replay = jobScore->Text(7);
        }
    }
    // The lease is committed before the job is handed out, so no lock is held while the worker
    // plays the replay.
    transaction.Commit();
    return job;
}

bool SqliteScoreStore::FinishJob(const VerifyJob& job, const JobOutcome& outcome) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    {
        Statement::Scope scope(*finishJob);
        finishJob->Bind(1, job.scoreId).Bind(2, job.attempt).Step();
    }
    // Must directly follow finishJob, as any later write would replace the count. If worker A's
    // lease ran out and B took the job under a new attempt number, A's call matches no row, and
    // returning here rolls back without touching the score.
    if (sqlite3_changes(db.get()) != 1) {
        return false;
    }
    if (outcome.verified) {
        Statement::Scope scope(*markVerified);
        markVerified->Bind(1, job.scoreId).Step();
    } else {
        Statement::Scope scope(*insertRefusal);
        insertRefusal->Bind(1, job.scoreId).Bind(2, outcome.reason).Step();
    }
    transaction.Commit();
    return true;
}

std::vector<RefusedReplay> SqliteScoreStore::RefusedReplays(int limit) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*refusedReplays);
    refusedReplays->Bind(1, limit);
    std::vector<RefusedReplay> refused;
    while (refusedReplays->Step()) {
        refused.push_back({refusedReplays->Int64(0), refusedReplays->Text(1)});
    }
    return refused;
}

// A single statement is a transaction of its own in SQLite, so none is opened here.
void SqliteScoreStore::AddLog(const LogReport& report) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*insertLog);
    insertLog->Bind(1, report.deviceId)
        .Bind(2, report.version)
        .Bind(3, report.condition)
        .Bind(4, report.stackTrace)
        .Bind(5, report.deviceModel)
        .Bind(6, report.deviceType)
        .Step();
}

void SqliteScoreStore::AddRunStats(const RunStats& stats) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*insertRunStats);
    insertRunStats->Bind(1, stats.runId)
        .Bind(2, stats.deviceId)
        .Bind(3, stats.version)
        .Bind(4, stats.characterClass)
        .Bind(5, stats.gloryLevel)
        .Bind(6, stats.encounter)
        .Bind(7, stats.startHealth)
        .Bind(8, stats.endHealth)
        .Bind(9, stats.maxHealth)
        .Bind(10, stats.floorIdx)
        .Bind(11, stats.turnsTaken)
        .Bind(12, stats.cardsPlayed)
        .Step();
}

// Expects the caller to hold the lock. The Scope resets each count query before the next one runs.
std::size_t SqliteScoreStore::CountRows(Statement& count) {
    Statement::Scope scope(count);
    count.Step();
    return static_cast<std::size_t>(count.Int(0));
}

bool SqliteScoreStore::TakeToken(const std::string& bucket, RateLimit limit, double now) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*takeToken);
    takeToken->Bind(1, bucket).Bind(2, limit.burst).Bind(3, limit.perMinute).Bind(4, now).Step();
    // The statement changes a row only when it takes a token, so a count of 0 means the request is
    // over its limit.
    return sqlite3_changes(db.get()) == 1;
}

void SqliteScoreStore::ForgetFullBuckets(const std::string& kind, double before) {
    std::lock_guard lock(mutex);
    Statement::Scope scope(*forgetBuckets);
    // Kind "score-device" becomes the pattern "score-device:%", and the colon keeps out kinds that
    // merely begin with the same letters.
    forgetBuckets->Bind(1, kind + ":%").Bind(2, before).Step();
}

StoreCounts SqliteScoreStore::Counts() {
    std::lock_guard lock(mutex);
    // All six counts are read under one lock, so no other thread using this store can write
    // between them.
    return {CountRows(*countScores),   CountRows(*countLogs), CountRows(*countRunStats),
            CountRows(*countVerified), CountRows(*countJobs), CountRows(*countRefused)};
}

}  // namespace vf::server
