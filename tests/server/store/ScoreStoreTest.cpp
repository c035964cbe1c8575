/*
 * Runs one set of tests against both score stores, SQLite and PostgreSQL, through their common
 * ScoreStore interface. A backend type knows how to open its database, and opening it again gives
 * a second connection to the same data; the fixture opens the first one before each test. The
 * tests cover ranking, storing a run once, rate limit tokens, and replay jobs, which go from
 * AddScore through TakeJob to FinishJob. Time is passed in as a number, so leases and refills need
 * no waiting. A last test opens an SQLite file with an older table.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "server/PostgresScoreStore.h"
#include "server/SqliteScoreStore.h"
#include "server/support/PostgresCluster.h"
#include "server/support/TempDir.h"

namespace vf::server {
namespace {

// The embedded store in a file of its own.
struct SqliteBackend {
    // Each process keeps its own rate limits, in memory.
    static constexpr bool kSharesRateLimits = false;
    // The folder belongs to the backend, not to the store, so the file outlives a closed store and
    // Open can return to it.
    testing::TempDir folder;
    std::unique_ptr<ScoreStore> Open() {
        return std::make_unique<SqliteScoreStore>((folder.path / "scores.db").string());
    }
};

// A fresh database on a throw-away cluster, started once for the whole suite.
struct PostgresBackend {
    static constexpr bool kSharesRateLimits = true;
    static testing::PostgresCluster* Cluster(std::string& whyNot) {
        // Declared before the cluster because Start writes its reason here. Both are static: Start
        // runs on the first call alone, and a failure is remembered and reported again instead of
        // being retried.
        static std::string failure;
        static std::unique_ptr<testing::PostgresCluster> cluster =
            testing::PostgresCluster::Start(failure);
        whyNot = failure;
        return cluster.get();
    }
    std::string database;
    std::unique_ptr<ScoreStore> Open() {
        std::string whyNot;
        auto* cluster = Cluster(whyNot);
        if (cluster == nullptr) {
            return nullptr;
        }
        // The first Open makes the database and later ones reuse its name, so they share data.
        // Each test has its own backend object and therefore starts with an empty database.
        if (database.empty()) {
            database = cluster->NewDatabase();
        }
        return std::make_unique<PostgresScoreStore>(database);
    }
};

template <class Backend>
class ScoreStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = backend.Open();
        // The SQLite backend cannot return null, as make_unique either gives an object or throws,
        // so this branch concerns PostgreSQL. FAIL leaves SetUp with a fatal failure, and
        // googletest then skips the test body, which would use the null store.
        if (!store) {
            std::string whyNot;
            PostgresBackend::Cluster(whyNot);
            // The set-up installs PostgreSQL, so a cluster that cannot start is a failure.
            FAIL() << "PostgreSQL could not start, so its store cannot be tested: " << whyNot;
        }
    }

    static ScoreSubmission Score(const std::string& name, int score, int characterClass,
                                 const std::string& runId,
                                 const std::string& deviceId = "0a1b2c3d") {
        // Avatar 1 and glory level 2 differ, so swapped columns would show. The info holds the
        // name, which makes it differ from row to row. Replay and date are left out, so the score
        // makes no job.
        return {{name, score, characterClass, 1, 2, "<PastRun><gold>" + name + "</gold></PastRun>"},
                deviceId,
                runId};
    }

    static std::vector<std::string> Names(const std::vector<ScoreRow>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(row.name);
        }
        return names;
    }

    // The backend comes before the store, so the store is destroyed first, while the backend's
    // folder still exists.
    Backend backend;
    std::unique_ptr<ScoreStore> store;
};

using Backends = ::testing::Types<SqliteBackend, PostgresBackend>;
// The typed tests run once per backend. Their fixture is a template base, so its members must be
// reached through this.
TYPED_TEST_SUITE(ScoreStoreTest, Backends);

TYPED_TEST(ScoreStoreTest, RanksPerClassAndOverallBestFirstTiesInArrivalOrder) {
    auto& store = *this->store;
    store.AddScore(this->Score("low", 100, 1, "00000001"));
    store.AddScore(this->Score("high", 900, 1, "00000002"));
    store.AddScore(this->Score("other", 500, 2, "00000003"));
    store.AddScore(this->Score("tieFirst", 300, 1, "00000004"));
    // The tie arrives later and must rank later. The overall list of three below cuts between the
    // two: 900, 500, then the first 300.
    store.AddScore(this->Score("tieSecond", 300, 1, "00000005"));

    EXPECT_EQ(this->Names(store.TopScores(1, 100)),
              (std::vector<std::string>{"high", "tieFirst", "tieSecond", "low"}));
    EXPECT_EQ(this->Names(store.TopScores(2, 100)), (std::vector<std::string>{"other"}));
    EXPECT_TRUE(store.TopScores(7, 100).empty());
    EXPECT_EQ(this->Names(store.TopScores(std::nullopt, 3)),
              (std::vector<std::string>{"high", "other", "tieFirst"}));
}

TYPED_TEST(ScoreStoreTest, KeepsEveryMemberOfARow) {
    // The name mixes a two-byte UTF-8 letter, quotes and SQL punctuation. Pasted into a statement
    // it would end the string early, so it comes back intact only if it is handled as data.
    const ScoreSubmission sent = this->Score("Zo\xc3\xab 'quoted'; --", 450, 6, "0000000a");
    this->store->AddScore(sent);
    const auto rows = this->store->TopScores(6, 100);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, sent.row.name);
    EXPECT_EQ(rows[0].score, 450);
    EXPECT_EQ(rows[0].characterClass, 6);
    EXPECT_EQ(rows[0].avatar, 1);
    EXPECT_EQ(rows[0].gloryLevel, 2);
    EXPECT_EQ(rows[0].info, sent.row.info);
}

TYPED_TEST(ScoreStoreTest, StoresARunsScoreOnce) {
    auto& store = *this->store;
    EXPECT_EQ(store.AddScore(this->Score("first", 100, 1, "0000000b")), AddOutcome::Added);
    // The resent run claims a higher score. Had it replaced or joined the first, it would lead the
    // table at the end of this test.
    EXPECT_EQ(store.AddScore(this->Score("again", 999, 1, "0000000b")), AddOutcome::Duplicate);
    // Another device's run of the same identifier, and runs without one, are their own.
    EXPECT_EQ(store.AddScore(this->Score("elsewhere", 5, 1, "0000000b", "ffffffff")),
              AddOutcome::Added);
    EXPECT_EQ(store.AddScore(this->Score("noRun", 5, 1, "")), AddOutcome::Added);
    EXPECT_EQ(store.AddScore(this->Score("noRunAgain", 5, 1, "")), AddOutcome::Added);
    // The four are first, elsewhere, noRun and noRunAgain. An empty run identifier is not compared
    // with another empty one.
    EXPECT_EQ(store.Counts().scores, 4u);
    EXPECT_EQ(this->Names(store.TopScores(1, 1)), (std::vector<std::string>{"first"}));
}

TYPED_TEST(ScoreStoreTest, StoresTelemetryApart) {
    auto& store = *this->store;
    store.AddLog({"0a1b2c3d", "v4.5", "Error posting scores!", "at A\nat B", "Pixel", "Handheld"});
    store.AddRunStats({"11111111", "0a1b2c3d", "v4.5", 2, 1, "Rat x2", 40, 12, 50, 3, 7, "n/a"});
    // Same run and device as the line before, yet both rows count: battle statistics are not
    // limited to one per run.
    store.AddRunStats({"11111111", "0a1b2c3d", "v4.5", 2, 1, "victory", 40, 9, 50, 3, 0, "n/a"});
    const StoreCounts counts = store.Counts();
    EXPECT_EQ(counts.scores, 0u);
    EXPECT_EQ(counts.logs, 1u);
    EXPECT_EQ(counts.runStats, 2u);
}

TYPED_TEST(ScoreStoreTest, KeepsScoresWhenOpenedAgain) {
    this->store->AddScore(this->Score("kept", 100, 0, "0000000c"));
    // The first connection is closed before the next opens, so what is read afterwards comes from
    // the database and not from the old object's memory.
    this->store.reset();
    const auto reopened = this->backend.Open();
    EXPECT_EQ(this->Names(reopened->TopScores(0, 100)), (std::vector<std::string>{"kept"}));
    // The duplicate check must survive too: it has to rest on stored rows, not on a list kept by
    // the running process.
    EXPECT_EQ(reopened->AddScore(this->Score("kept", 100, 0, "0000000c")), AddOutcome::Duplicate);
}

TYPED_TEST(ScoreStoreTest, TwoServersOnOneDatabaseShareItsScores) {
    // As two server processes would: each has its own connection to the same database.
    const auto other = this->backend.Open();
    EXPECT_EQ(this->store->AddScore(this->Score("here", 10, 5, "0000000d")), AddOutcome::Added);
    EXPECT_EQ(other->AddScore(this->Score("there", 20, 5, "0000000e")), AddOutcome::Added);
    // The run was added through the other connection, so a check within one store object would
    // miss it.
    EXPECT_EQ(other->AddScore(this->Score("here", 10, 5, "0000000d")), AddOutcome::Duplicate);
    const std::vector<std::string> both{"there", "here"};
    EXPECT_EQ(this->Names(this->store->TopScores(5, 100)), both);
    EXPECT_EQ(this->Names(other->TopScores(5, 100)), both);
}

TYPED_TEST(ScoreStoreTest, TakesScoresFromManyThreadsAtOnce) {
    auto& store = *this->store;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&store, t, this] {
            // Thread t uses the numbers from 10000000 + t * 100, and i stays below 25, so the
            // threads' own runs never collide: thread 7 ends at 10000724.
            for (int i = 0; i < 25; ++i) {
                // Every thread also resends one run, which must stay a single row.
                const std::string run =
                    i == 0 ? "00000fff" : std::to_string(10000000 + t * 100 + i);
                store.AddScore(this->Score("t", i, 3, run));
                // Reading between the writes makes reads and inserts overlap across threads.
                store.TopScores(3, 10);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Eight threads add 24 runs of their own, and the shared run counts once: 193.
    EXPECT_EQ(store.Counts().scores, 8u * 24u + 1u);
}

// Two server processes, each with its own connection, taking tokens from one bucket at once:
// never more than the burst between them (on the embedded store, threads of one process).
TYPED_TEST(ScoreStoreTest, TwoServersTakeEachRateLimitTokenOnce) {
    // Where limits live in one process's memory, a second store would have its own bucket and
    // allow ten more tokens. There, other is the first store itself.
    const auto second = TypeParam::kSharesRateLimits ? this->backend.Open() : nullptr;
    ScoreStore& other = second ? *second : *this->store;
    static constexpr RateLimit kTen{10, 1};
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        ScoreStore& store = t % 2 == 0 ? *this->store : other;
        threads.emplace_back([&store, &taken] {
            // Forty attempts for ten tokens, all at time 1000, so nothing refills during the race
            // and the total must be exactly ten.
            for (int i = 0; i < 5; ++i) {
                taken += store.TakeToken("score-device:0a1b2c3d", kTen, 1000) ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(taken.load(), 10);
    // Other buckets are their own; a bucket refills with time, and forgetting makes it new.
    EXPECT_TRUE(other.TakeToken("score-address:127.0.0.1", kTen, 1000));
    // At one token a minute, 30 seconds give half a token, which is not enough. By 1061 it is just
    // over one.
    EXPECT_FALSE(this->store->TakeToken("score-device:0a1b2c3d", kTen, 1000 + 30));
    EXPECT_TRUE(this->store->TakeToken("score-device:0a1b2c3d", kTen, 1000 + 61));
    // From 1061 to 2000 more than 15 tokens would come back, over the ten the bucket holds, so it
    // counts as full and is dropped.
    other.ForgetFullBuckets("score-device", 2000);
    // The time goes back to 1062 on purpose. A bucket still remembered from 1061 would hold almost
    // nothing, so ten grants show that it was forgotten.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(this->store->TakeToken("score-device:0a1b2c3d", kTen, 1000 + 62)) << i;
    }
}

// Works on its own copy. Without a date the result is an ordinary score with a replay, which goes
// to the class tables.
ScoreSubmission WithReplay(ScoreSubmission submission, const std::string& replay,
                           const std::string& daily = "") {
    submission.replay = replay;
    submission.daily = daily;
    return submission;
}

std::vector<bool> Verified(const std::vector<ScoreRow>& rows) {
    std::vector<bool> flags;
    for (const auto& row : rows) {
        flags.push_back(row.verified);
    }
    return flags;
}

// A posted replay waits as a job; the worker that takes it holds it for its lease, and a job
// whose worker died is taken again once the lease ran out, by the latest taker only finished.
TYPED_TEST(ScoreStoreTest, AJobIsHeldForItsLeaseAndTakenAgainWhenItsWorkerDies) {
    auto& store = *this->store;
    store.AddScore(this->Score("older game", 700, 1, "00000001"));
    store.AddScore(WithReplay(this->Score("replayed", 500, 1, "00000002"), "UkVQTEFZ"));
    EXPECT_EQ(store.Counts().verifyJobs, 1u) << "a score without a replay makes no job";

    // Taken at 1000 for 60 seconds. The lease ends at 1060 exactly: a request at 1059 gets
    // nothing, and one at 1060 gets the job as attempt 2.
    const auto taken = store.TakeJob(1000, 60);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->attempt, 1);
    EXPECT_EQ(taken->row.name, "replayed");
    EXPECT_EQ(taken->row.score, 500);
    EXPECT_EQ(taken->row.info, "<PastRun><gold>replayed</gold></PastRun>");
    EXPECT_EQ(taken->replay, "UkVQTEFZ");
    EXPECT_FALSE(store.TakeJob(1059, 60)) << "still its worker's";

    // Its worker died; another takes it once the lease ran out.
    const auto again = store.TakeJob(1060, 60);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->scoreId, taken->scoreId);
    EXPECT_EQ(again->attempt, 2);
    // The job handed out at 1000 is out of date once attempt 2 exists, so its result must be
    // turned away. The next check makes sure that it left no mark on the score.
    EXPECT_FALSE(store.FinishJob(*taken, {true, ""})) << "the first worker woke too late";
    EXPECT_EQ(Verified(store.TopScores(1, 10)), (std::vector<bool>{false, false}));
    EXPECT_TRUE(store.FinishJob(*again, {true, ""}));
    EXPECT_FALSE(store.FinishJob(*again, {true, ""})) << "finished once";
    // By 5000 the lease of the second attempt is long over, so nothing is returned because the job
    // is finished, not because it is held.
    EXPECT_FALSE(store.TakeJob(5000, 60));

    // Verified scores lead their table, and say so.
    const auto rows = store.TopScores(1, 10);
    // The verified 500 stands above the unverified 700: verification ranks before the score.
    EXPECT_EQ(this->Names(rows), (std::vector<std::string>{"replayed", "older game"}));
    EXPECT_EQ(Verified(rows), (std::vector<bool>{true, false}));
    EXPECT_EQ(store.Counts().verified, 1u);
    EXPECT_EQ(store.Counts().verifyJobs, 0u);
}

TYPED_TEST(ScoreStoreTest, ARefusedReplayIsKeptWithItsReason) {
    auto& store = *this->store;
    store.AddScore(WithReplay(this->Score("forged", 900, 2, "00000003"), "Rk9SR0VE"));
    const auto job = store.TakeJob(10, 60);
    ASSERT_TRUE(job);
    // True means that the result was accepted from the current holder, not that the replay was
    // good.
    EXPECT_TRUE(store.FinishJob(*job, {false, "the replayed run's gold is 3, the posted 999"}));
    const auto refused = store.RefusedReplays(10);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].scoreId, job->scoreId);
    EXPECT_EQ(refused[0].reason, "the replayed run's gold is 3, the posted 999");
    const auto counts = store.Counts();
    EXPECT_EQ(counts.refusedReplays, 1u);
    EXPECT_EQ(counts.scores, 1u) << "the score stays, unverified";
    // A refusal leaves the row in its table with the flag unset, so the player's score does not
    // vanish.
    EXPECT_EQ(Verified(store.TopScores(2, 10)), (std::vector<bool>{false}));
}

TYPED_TEST(ScoreStoreTest, EachDailyRunHasItsOwnTable) {
    auto& store = *this->store;
    store.AddScore(this->Score("normal", 900, 3, "00000004"));
    // The four scores share class 3, so the date alone decides which table a row belongs to.
    store.AddScore(WithReplay(this->Score("first day", 100, 3, "00000005"), "QQ==", "2027-01-01"));
    store.AddScore(WithReplay(this->Score("second day", 300, 3, "00000006"), "QQ==", "2027-01-02"));
    store.AddScore(
        WithReplay(this->Score("second best", 200, 3, "00000007"), "QQ==", "2027-01-02"));
    EXPECT_EQ(this->Names(store.TopScoresOfDay("2027-01-02", 10)),
              (std::vector<std::string>{"second day", "second best"}));
    EXPECT_EQ(this->Names(store.TopScoresOfDay("2027-01-01", 10)),
              (std::vector<std::string>{"first day"}));
    EXPECT_TRUE(store.TopScoresOfDay("2026-12-31", 10).empty());
    // Daily runs stay out of both the class table and the overall one, although their class
    // matches.
    EXPECT_EQ(this->Names(store.TopScores(3, 10)), (std::vector<std::string>{"normal"}));
    EXPECT_EQ(this->Names(store.TopScores(std::nullopt, 10)), (std::vector<std::string>{"normal"}));
}

// Workers on two connections (on PostgreSQL, as on two machines) take jobs at once: every job
// is taken by exactly one of them.
TYPED_TEST(ScoreStoreTest, TwoWorkersTakeEachJobOnce) {
    constexpr int kJobs = 60;
    for (int i = 0; i < kJobs; ++i) {
        this->store->AddScore(
            WithReplay(this->Score("p", i, 4, std::to_string(20000000 + i)), "QQ=="));
    }
    const auto second = this->backend.Open();
    std::mutex takenMutex;
    std::map<std::int64_t, int> takenTimes;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        ScoreStore& store = w % 2 == 0 ? *this->store : *second;
        workers.emplace_back([&] {
            // A worker stops at the first empty answer. The time stays at 100, so no lease can run
            // out and a second taking of the same job would be a real double.
            while (const auto job = store.TakeJob(100, 60)) {
                {
                    // The inner block frees the mutex before FinishJob, so the lock guards the map
                    // without making the workers' store calls take turns.
                    std::lock_guard lock(takenMutex);
                    ++takenTimes[job->scoreId];
                }
                EXPECT_TRUE(store.FinishJob(*job, {true, ""}));
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Sixty different identifiers mean that no job was missed, and the loop below that none was
    // taken twice.
    EXPECT_EQ(takenTimes.size(), static_cast<std::size_t>(kJobs));
    for (const auto& [id, times] : takenTimes) {
        EXPECT_EQ(times, 1) << "score " << id;
    }
    EXPECT_EQ(this->store->Counts().verified, static_cast<std::size_t>(kJobs));
}

// A database written before scores were verified opens with its scores, unverified.
TEST(ScoreStoreUpgradeTest, AnOlderDatabaseKeepsItsScores) {
    // Declared outside the block below, so the file is still there for the store after the raw
    // connection has been closed.
    testing::TempDir folder;
    const std::string path = (folder.path / "scores.db").string();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Made with plain SQLite calls, because the store would create its present tables. This
        // one has no column for verification, a replay or a daily date.
        const char* older =
            "CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT "
            "NULL, character_class INTEGER NOT NULL, avatar INTEGER NOT NULL, glory_level "
            "INTEGER NOT NULL, device_id TEXT NOT NULL, run_id TEXT NOT NULL, info TEXT NOT "
            "NULL, received_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP);"
            "CREATE INDEX scores_by_class ON scores (character_class, score DESC, id);"
            "INSERT INTO scores (name, score, character_class, avatar, glory_level, device_id, "
            "run_id, info) VALUES ('kept', 40, 2, 0, 0, '0a1b2c3d', '00000001', '');";
        ASSERT_EQ(sqlite3_exec(db, older, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // The second round opens the file as the first left it, so whatever opening does to an older
    // table must also work when it has already been done.
    for (int opening = 0; opening < 2; ++opening) {
        SqliteScoreStore store(path);
        const auto rows = store.TopScores(2, 10);
        ASSERT_EQ(rows.size(), 1u) << opening;
        EXPECT_EQ(rows[0].name, "kept");
        EXPECT_FALSE(rows[0].verified);
    }
}

}  // namespace
}  // namespace vf::server
