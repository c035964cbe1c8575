/*
 * Checks that integers and strings put into a preference store come back: first over both kinds of
 * store, then for the SQLite one across reopening, unreadable files, a full disk and locks held by
 * a second connection. The fixtures pair a temporary folder with a log whose entries are
 * collected, so a test can look at the values, at the files left in the folder and at how often
 * something was logged. A live store answers from memory while changes wait, so tests that ask
 * what reached the disk close the store first and read through a new one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/store/core/MemoryPreferenceStore.h"
#include "engine/store/sqlite/SqlitePreferenceStore.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempDir;

// Collects what the stores log. A store goes on logging through this log after it is opened, so it
// must not outlive the object.
struct Sqlite {
    engine::Log log;
    std::vector<engine::LogEntry> entries;
    Sqlite() {
        // The listener keeps `this`, so the object has to stay where it was built.
        log.AddListener([this](const engine::LogEntry& e) { entries.push_back(e); });
    }
    std::unique_ptr<engine::PreferenceStore> Open(const std::filesystem::path& path) {
        return std::make_unique<engine::SqlitePreferenceStore>(path, log);
    }
};

// Both stores must behave the same for the rules.
class PreferenceStoreKinds : public ::testing::TestWithParam<bool> {
  protected:
    std::unique_ptr<engine::PreferenceStore> Make() {
        // The parameter is true for the SQLite store and false for the one in memory; the suite's
        // name function below must agree with it.
        if (GetParam()) {
            return sqlite.Open(dir.Path() / "prefs.db");
        }
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    // The store is a local of the test, so it is closed before the folder and the log go.
    TempDir dir;
    Sqlite sqlite;
};

TEST_P(PreferenceStoreKinds, KeepsIntegersAndStringsWithDefaults) {
    auto store = Make();
    EXPECT_FALSE(store->HasKey("IsVikingUnlocked"));
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 0);
    EXPECT_EQ(store->GetInt("IsVikingUnlocked", 7), 7);
    EXPECT_EQ(store->GetString("playername", "none"), "none");

    store->SetInt("IsVikingUnlocked", 1);
    // A quote, a semicolon and a comment mark would break a statement pasted together from text;
    // getting the string back whole shows that it is kept as data.
    store->SetString("playername", "Ada O'Brien; DROP TABLE preferences;--");
    EXPECT_TRUE(store->HasKey("IsVikingUnlocked"));
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(store->GetString("playername"), "Ada O'Brien; DROP TABLE preferences;--");

    // The key holds the integer 1, yet the string read gives the caller's "x" and not "1": nothing
    // is converted between kinds.
    EXPECT_EQ(store->GetString("IsVikingUnlocked", "x"), "x") << "another kind reads as default";
    EXPECT_EQ(store->GetInt("playername", 3), 3);

    store->SetString("IsVikingUnlocked", "yes");
    EXPECT_EQ(store->GetInt("IsVikingUnlocked", 9), 9) << "the newer kind replaces the older";

    store->DeleteKey("playername");
    EXPECT_FALSE(store->HasKey("playername"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
    TempDir dir;
    Sqlite sqlite;
    {
        // The inner scope closes the store, so the values read below can only come from the file.
        auto store = sqlite.Open(dir.Path() / "prefs.db");
        store->SetInt("CrusaderGlory", 2);
        // With SQLite's default page of 4096 bytes, 5000 characters do not fit on one page, so
        // this also covers a value spread over several.
        store->SetString("pastRunList", std::string(5000, 'x'));
    }
    auto reopened = sqlite.Open(dir.Path() / "prefs.db");
    EXPECT_EQ(reopened->GetInt("CrusaderGlory"), 2);
    EXPECT_EQ(reopened->GetString("pastRunList").size(), 5000u);
    EXPECT_TRUE(sqlite.entries.empty());
}

TEST(SqlitePreferenceStoreTest, ACorruptDatabaseIsMovedAsideReportedAndReplaced) {
    TempDir dir;
    const auto path = dir.Path() / "prefs.db";
    {
        std::ofstream junk(path, std::ios::binary);
        // The text stands where SQLite expects its fixed header string, so the file is refused as
        // no database. SQLite finds this out at the first read, not when the file is opened.
        junk << "this is not a database, just some bytes the disk left behind";
        junk << std::string(4096, '\x7f');
    }
    Sqlite sqlite;
    auto store = sqlite.Open(path);
    // An assertion that stops the test, because the next lines index the first entry.
    ASSERT_EQ(sqlite.entries.size(), 1u);
    EXPECT_EQ(sqlite.entries[0].level, engine::LogLevel::Warning);
    EXPECT_NE(sqlite.entries[0].message.find("moved aside"), std::string::npos);

    store->SetInt("isMuted", 1);
    EXPECT_EQ(store->GetInt("isMuted"), 1);

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // Only the beginning is compared, as the rest of the name is up to the store; the new
        // prefs.db does not match it.
        if (entry.path().filename().string().starts_with("prefs.db.unreadable-")) {
            ++asideFiles;
        }
    }
    EXPECT_EQ(asideFiles, 1) << "the unreadable file is kept for inspection, not deleted";
}

}  // namespace

namespace {

using namespace std::chrono_literals;

// A second program's connection to the same file, holding a transaction until it is done.
class OtherProgram {
  public:
    // The result of the first statement is kept so that a test can assert that its lock is really
    // held before relying on it. The statement need not open a transaction: some tests pass a
    // CREATE TABLE or a plain SELECT, which leave no lock behind.
    OtherProgram(const std::filesystem::path& path, const char* begin) {
        sqlite3_open(path.c_str(), &db_);
        began_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr);
    }
    // Closing the connection rolls back a transaction still open, and so frees its lock; tests
    // that leave the scope without a COMMIT count on this.
    ~OtherProgram() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    int Began() const { return began_; }
    // Gives SQLite's result code only. There is no row callback, so a SELECT tells that it could
    // run, not what it found.
    int Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
    int began_ = SQLITE_ERROR;
};

// The folder's files, without the write-ahead log and its index that SQLite keeps beside a
// database while it is open.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) {
            names.push_back(name);
        }
    }
    // A directory is listed in no particular order. Sorted, "prefs.db" comes before
    // "prefs.db.unreadable-..." because a prefix sorts first, and tests can compare the list or
    // index it.
    std::sort(names.begin(), names.end());
    return names;
}

// No file may grow while it lives, as on a full disk.
class FullDisk {
  public:
    // A write past the size limit raises SIGXFSZ, which by default ends the process. It is ignored
    // before the limit drops, so the write fails with an error instead.
    FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        // Only the soft limit goes to 0. The hard one stays, since an unprivileged process could
        // not raise it again afterwards. A file can still be created under this limit, as an empty
        // one takes no bytes.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the signal's handler returns; the other way round, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

struct SqliteStoreFiles : ::testing::Test {
    TempDir dir;
    // Initialised from `dir`, so it must be declared after it. It is not const because one test
    // points it elsewhere for each case.
    std::filesystem::path path = dir.Path() / "prefs.db";
    Sqlite sqlite;

    // The short default keeps a test that meets a lock quick; tests pass a longer span where they
    // check that a write does not wait.
    std::unique_ptr<engine::SqlitePreferenceStore> Open(std::chrono::milliseconds wait = 50ms) {
        return std::make_unique<engine::SqlitePreferenceStore>(path, sqlite.log, wait);
    }
    // The store is closed on return, so the file is complete and unlocked when a test lets another
    // connection take it.
    void StoreUnlocks() {
        auto store = Open();
        store->SetInt("IsVikingUnlocked", 1);
        store->SetString("pastRunList", "won,lost");
    }
    // Gives an empty string for no entry and also for several, so a search for expected words
    // fails in both cases. A search for words that must be absent would pass on it, so it needs
    // such a positive search beside it.
    std::string OnlyMessage() const {
        return sqlite.entries.size() == 1 ? sqlite.entries[0].message : "";
    }
};

// A file the game wrote keeps a write-ahead log, which another program's exclusive lock leaves
// readable: the game reads it and its changes wait for the lock.
TEST_F(SqliteStoreFiles, AFileAnotherProgramHoldsExclusivelyIsReadAndWrittenOnceItLetsGo) {
    StoreUnlocks();
    auto other = std::make_unique<OtherProgram>(path, "BEGIN EXCLUSIVE;");
    ASSERT_EQ(other->Began(), SQLITE_OK);
    auto store = Open();
    EXPECT_FALSE(store->InMemoryOnly());
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(store->GetString("pastRunList"), "won,lost");
    store->SetInt("isMuted", 1);
    EXPECT_EQ(store->GetInt("isMuted"), 1);
    EXPECT_EQ(store->WaitingChanges(), 1u) << "never written behind a lock";
    // The values go in by position, so they must follow the table's column order; the store later
    // reads this row as the integer 2.
    EXPECT_EQ(other->Run("INSERT OR REPLACE INTO preferences VALUES ('CrusaderGlory', 0, 2, "
                         "NULL); COMMIT;"),
              SQLITE_OK)
        << "the other program's commit goes through";
    other.reset();
    store->RetryWaitingChanges();
    EXPECT_EQ(store->WaitingChanges(), 0u);
    store.reset();
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"prefs.db"}) << "nothing set aside";
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(reopened->GetInt("CrusaderGlory"), 2);
    EXPECT_EQ(reopened->GetInt("isMuted"), 1);
    // One entry when the change had to wait and one when it was written; none of the three opens
    // added any, not even the one made under the lock.
    EXPECT_EQ(sqlite.entries.size(), 2u) << "the wait and its end";
}

// Plain changes go to the log unsynced; a group that must survive a power cut is synced, once,
// and the request ends with its group.
TEST_F(SqliteStoreFiles, OnlyChangesThatMustSurviveAPowerCutAreSynced) {
    auto store = Open();
    store->SetInt("isMuted", 1);
    {
        engine::PreferenceChanges durable(*store, engine::Durability::PowerCut);
        store->SetInt("WonAsViking", 1);
        store->SetString("RecordedRunID", "run-1");
    }
    {
        engine::PreferenceChanges durable(*store, engine::Durability::PowerCut);
        // The same value again leaves the group with nothing to write, so it neither commits nor
        // syncs, although it asked for durability.
        store->SetInt("WonAsViking", 1);
    }
    store->SetInt("isMuted", 0);
    // Three commits: the first isMuted, the first group as one, and the last isMuted. Only the
    // group is synced; a request that outlived its group would make the second isMuted synced too.
    EXPECT_EQ(store->Commits(), 3u);
    EXPECT_EQ(store->SyncedCommits(), 1u);
    store.reset();
    EXPECT_EQ(Open()->GetString("RecordedRunID"), "run-1");
}

TEST_F(SqliteStoreFiles, AFileAnotherProgramIsWritingStaysReadable) {
    StoreUnlocks();
    OtherProgram other(path, "BEGIN IMMEDIATE;");
    ASSERT_EQ(other.Began(), SQLITE_OK);
    // The row stays uncommitted while the store opens and reads. The COMMIT further down must then
    // succeed with the store still open, which shows that its reads do not block the writer.
    ASSERT_EQ(other.Run("INSERT INTO preferences VALUES ('isMuted', 0, 1, NULL);"), SQLITE_OK);
    auto store = Open();
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(store->GetString("pastRunList"), "won,lost");
    EXPECT_EQ(other.Run("COMMIT;"), SQLITE_OK);
    for (const auto& name : FilesIn(dir.Path())) {
        EXPECT_FALSE(name.starts_with("prefs.db.unreadable")) << name;
    }
}

TEST_F(SqliteStoreFiles, AFileThatCannotBeMadeLeavesNothingBehind) {
    // Each case gives the obstacle and the exact files that may remain. For the absent file on a
    // full disk that is none: even an empty prefs.db created on the way must be gone. An empty
    // file that was there before must stay.
    const struct {
        const char* name;
        bool emptyFileFirst;
        bool fullDisk;
        bool folderIsAFile;
        std::vector<std::string> filesAfter;
    } cases[] = {
        {"absent file, full disk", false, true, false, {}},
        {"empty file, full disk", true, true, false, {"prefs.db"}},
        {"folder blocked by a file", false, false, true, {"blocker"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is rebuilt and the path reset for each case, because the blocked case leaves
        // a path that runs through a regular file.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        sqlite.entries.clear();
        path = dir.Path() / "prefs.db";
        if (c.emptyFileFirst) {
            std::ofstream{path};
        }
        if (c.folderIsAFile) {
            std::ofstream{dir.Path() / "blocker"} << "x";
            // The parent of this path is a file, so no folder can be made there and no database in
            // it.
            path = dir.Path() / "blocker" / "prefs.db";
        }
        std::unique_ptr<engine::SqlitePreferenceStore> store;
        {
            // The optional sets the limit only for the cases that want it, and the scope lifts it
            // before the checks run. The store is declared outside, so it outlives the full disk
            // and is checked afterwards.
            std::optional<FullDisk> full;
            if (c.fullDisk) {
                full.emplace();
            }
            store = Open();
            store->SetInt("isMuted", 1);
        }
        EXPECT_TRUE(store->InMemoryOnly());
        EXPECT_EQ(store->GetInt("isMuted"), 1);
        EXPECT_EQ(FilesIn(dir.Path()), c.filesAfter);
        const auto message = OnlyMessage();
        EXPECT_EQ(message.find("moved aside"), std::string::npos) << message;
        EXPECT_NE(message.find(c.emptyFileFirst ? "could not be opened" : "could not be created"),
                  std::string::npos)
            << message;
    }
}

TEST_F(SqliteStoreFiles, ASecondUnreadableFileDoesNotReplaceTheFirstSetAside) {
    for (int round = 0; round < 2; ++round) {
        // Opening the stream truncates the file, so the second round spoils the working database
        // that the first round left. That store was closed at the end of its round.
        std::ofstream(path, std::ios::binary) << std::string(4096, '\x7f');
        auto store = Open();
        EXPECT_FALSE(store->InMemoryOnly());
    }
    EXPECT_EQ(FilesIn(dir.Path()).size(), 3u) << "the file in use and both set aside";
}

}  // namespace

namespace {

using namespace std::chrono_literals;

// The same fixture under a second suite name.
struct SqliteStoreWrites : SqliteStoreFiles {};

TEST_F(SqliteStoreWrites, OnlyChangesAreWrittenAndAGroupGoesInOneTransaction) {
    auto store = Open();
    store->SetInt("isMuted", 1);
    store->SetString("playername", "Ada");
    EXPECT_EQ(store->Commits(), 2u);
    store->SetInt("isMuted", 1);
    store->SetString("playername", "Ada");
    store->DeleteKey("never stored");
    EXPECT_EQ(store->Commits(), 2u) << "the same values again write nothing";
    {
        // Groups nest: the inner one's end commits nothing, and both strings go in with the outer
        // one as the third commit.
        engine::PreferenceChanges together(*store);
        store->SetString("MetMonsters", "Rat\n");
        {
            engine::PreferenceChanges inner(*store);
            store->SetString("MetCards", "Strike\n");
        }
        EXPECT_EQ(store->Commits(), 2u) << "nothing goes in before the group ends";
    }
    EXPECT_EQ(store->Commits(), 3u);
    store->SetInt("isMuted", 0);
    store->DeleteKey("playername");
    EXPECT_EQ(store->Commits(), 5u);
    store.reset();
    auto reopened = Open();
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(reopened->GetInt("isMuted", 7), 0);
    EXPECT_FALSE(reopened->HasKey("playername"));
    EXPECT_EQ(reopened->GetString("MetMonsters"), "Rat\n");
    EXPECT_EQ(reopened->GetString("MetCards"), "Strike\n");
}

// Another program takes the file during play: no write waits for it (the store would wait an
// hour if it did), the changes wait in memory, and they all go in once it lets go.
TEST_F(SqliteStoreWrites, ChangesMadeWhileAnotherProgramHoldsTheFileWaitInMemoryAndAreNotLost) {
    StoreUnlocks();
    auto store = Open(1h);
    // Drops whatever was logged so far, so the counts below cover only the lock and its release.
    sqlite.entries.clear();
    {
        OtherProgram other(path, "BEGIN EXCLUSIVE;");
        ASSERT_EQ(other.Began(), SQLITE_OK);
        store->SetInt("IsBishopUnlocked", 1);
        store->SetString("pastRunList", "won,lost,died");
        store->SetInt("isMuted", 1);
        // A retry under the lock must leave all three changes waiting and log no second line.
        store->RetryWaitingChanges();
        EXPECT_EQ(store->WaitingChanges(), 3u);
        EXPECT_EQ(store->GetInt("IsBishopUnlocked"), 1) << "the session sees its changes";
        EXPECT_EQ(store->GetString("pastRunList"), "won,lost,died");
        ASSERT_EQ(sqlite.entries.size(), 1u) << "one line, not one per write";
        EXPECT_NE(sqlite.entries[0].message.find("wait in memory"), std::string::npos);
        ASSERT_EQ(other.Run("ROLLBACK;"), SQLITE_OK);
    }
    store->RetryWaitingChanges();
    EXPECT_EQ(store->WaitingChanges(), 0u);
    EXPECT_EQ(sqlite.entries.size(), 2u) << "and one when they are written";
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("IsBishopUnlocked"), 1);
    EXPECT_EQ(reopened->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(reopened->GetString("pastRunList"), "won,lost,died");
    EXPECT_EQ(reopened->GetInt("isMuted"), 1);
}

TEST_F(SqliteStoreWrites, ChangesStillWaitingWhenTheStoreClosesAreWrittenThen) {
    auto store = Open(2s);
    {
        OtherProgram other(path, "BEGIN EXCLUSIVE;");
        ASSERT_EQ(other.Began(), SQLITE_OK);
        store->SetInt("WonAsViking", 1);
        EXPECT_EQ(store->WaitingChanges(), 1u);
    }
    // Nothing calls for a retry after the lock is gone, so the closing store is the only one that
    // can write the change.
    store.reset();
    EXPECT_EQ(Open()->GetInt("WonAsViking"), 1);
}

TEST_F(SqliteStoreWrites, APreferencesTableOfAnotherShapeIsMovedAsideNotUsed) {
    {
        // Makes the table with two columns, outside a transaction, so it is in the file at once.
        OtherProgram other(path, "CREATE TABLE preferences (key TEXT, value TEXT);");
        ASSERT_EQ(other.Began(), SQLITE_OK);
        ASSERT_EQ(other.Run("INSERT INTO preferences VALUES ('IsVikingUnlocked', 'yes');"),
                  SQLITE_OK);
    }
    auto store = Open();
    EXPECT_FALSE(store->InMemoryOnly());
    const auto message = OnlyMessage();
    EXPECT_NE(message.find("another shape"), std::string::npos) << message;
    EXPECT_NE(message.find("moved aside"), std::string::npos) << message;
    EXPECT_FALSE(store->HasKey("IsVikingUnlocked"));
    store->SetInt("isMuted", 1);
    EXPECT_EQ(store->WaitingChanges(), 0u);
    const auto files = FilesIn(dir.Path());
    // The size must be certain before the second name is used, which by the sort order is the file
    // set aside.
    ASSERT_EQ(files.size(), 2u);
    // The file set aside still holds what it held.
    OtherProgram aside(dir.Path() / files[1], "SELECT 1;");
    // This runs only if the file has a preferences table with these columns; in an empty database
    // it would be an error.
    EXPECT_EQ(aside.Run("SELECT value FROM preferences WHERE key = 'IsVikingUnlocked';"),
              SQLITE_OK);
}

}  // namespace
