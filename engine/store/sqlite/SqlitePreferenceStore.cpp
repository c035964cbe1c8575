/*
 * Serves integer and string preferences from a SQLite table or, when the file cannot be used, from
 * a MemoryPreferenceStore. The constructor decides this once: it calls Open, and a result other
 * than Ready leads to SetAside or KeepInMemory, with one notice through Tell. From then on a
 * non-null memory_ takes over the getters and setters; otherwise db_ is open and each call
 * prepares, runs and finalizes its own statement. Failed saves and deletes are logged by Report,
 * while a failed read looks like a missing key.
 */
#include "engine/store/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <chrono>

namespace engine {

namespace {

constexpr int KindInt = 0;
constexpr int KindString = 1;

// A prepared statement that resets itself when it goes out of use.
class Statement {
  public:
    // A failed prepare leaves stmt_ null, which Step turns into SQLITE_MISUSE, so callers see it
    // as an ordinary failed step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
        sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int value) {
        sqlite3_bind_int(stmt_, index, value);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }
    sqlite3_stmt* Raw() { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Stores a key's value in the column of its kind; false when the database refused.
template <class Value>
bool Upsert(sqlite3* db, const std::string& key, int kind, const Value& value) {
    // The key is the primary key, so REPLACE drops the old row: saving a string over an integer
    // leaves one row with kind 1 and a NULL int_value. Value picks the Bind overload for ?3, so
    // kind must agree with it.
    Statement upsert(db, kind == KindInt
                             ? "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                               "text_value) VALUES (?1, ?2, ?3, NULL);"
                             : "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                               "text_value) VALUES (?1, ?2, NULL, ?3);");
    upsert.Bind(1, key).Bind(2, kind).Bind(3, value);
    return upsert.Step() == SQLITE_DONE;
}

// The first column of the first row of a statement, or the statement's error code.
int FirstText(sqlite3* db, const char* sql, std::string& text) {
    Statement statement(db, sql);
    if (!statement.Ok()) {
        return sqlite3_errcode(db);
    }
    const int step = statement.Step();
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        return step;
    }
    // A statement that yields no row, such as CREATE TABLE, still succeeds and gives an empty
    // text.
    const auto* column = step == SQLITE_ROW ? sqlite3_column_text(statement.Raw(), 0) : nullptr;
    text = column ? reinterpret_cast<const char*>(column) : "";
    return SQLITE_OK;
}

// A name beside the file that no earlier set-aside file has taken.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    auto aside = path;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ignored;
    // Two files set aside within the same second would collide: if the name ending in -1000 is
    // taken, the next tries end in -1000-2 and -1000-3. An error from exists counts as "not there"
    // and ends the loop.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

// Also false when the size cannot be read, so a missing or zero-length file is not moved aside.
bool HasContent(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    // sqlite3_open_v2 can hand back a handle even when it fails, and that handle must be closed
    // too. Closing null does nothing.
    ~Connection() { sqlite3_close(db); }
};

// What a failed step says about the file: another program holds it, it is no database, or it
// cannot be used here at all (full disk, no folder, no permission).
SqlitePreferenceStore::Opened SqlitePreferenceStore::Classify(int code) {
    // The low byte is the primary result code; extended codes add detail above it. For example 517
    // (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Opened::Busy;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Opened::Unreadable;
        default:
            return Opened::Unusable;
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Log& log,
                                             std::chrono::milliseconds busyWait)
    : path_(std::move(path)), log_(log), busyWait_(busyWait) {
    std::error_code ignored;
    // Must be checked before Open, which creates a missing file; RemoveCreatedFile relies on it to
    // leave a file alone that was there before.
    existed_ = std::filesystem::exists(path_, ignored);
    std::string reason;
    const Opened opened = Open(reason);
    const std::string where = path_.string();
    if (opened == Opened::Ready) {
        return;
    }
    if (opened == Opened::Unreadable && HasContent(path_)) {
        SetAside(reason);
        return;
    }
    if (opened == Opened::Busy) {
        const bool read = KeepInMemory();
        Tell("Preferences at " + where + " are in use by another program (" + reason +
             "); the file is left as it is and this session " +
             (read ? "keeps the stored values and its changes in memory."
                   : "could not read them, so it starts from defaults kept in memory."));
        return;
    }
    // KeepInMemory closes the connection, so it comes before the files are removed.
    KeepInMemory();
    RemoveCreatedFile();
    Tell(existed_ ? "Preferences at " + where + " could not be opened (" + reason +
                        "); the file is left as it is and this session keeps them in memory."
                  : "Preferences could not be created at " + where + " (" + reason +
                        "); this session keeps them in memory.");
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// Opens the file, checks its integrity and makes sure the table exists, in that order. On any
// result but Ready, reason is filled and db_ may still hold a usable handle, which KeepInMemory
// uses to rescue values.
SqlitePreferenceStore::Opened SqlitePreferenceStore::Open(std::string& reason) {
    db_ = std::make_unique<Connection>();
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    const int code = sqlite3_open_v2(path_.c_str(), &db_->db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = db_->db ? sqlite3_errmsg(db_->db) : "out of memory";
        return Classify(code);
    }
    // Set before the first statement, so that the check and the table creation both wait for a
    // lock up to this bound.
    sqlite3_busy_timeout(db_->db, static_cast<int>(busyWait_.count()));
    std::string check;
    // Opening alone does not read the file, so content that is no database first shows up here.
    // FirstText gives SQLITE_OK, which is 0, on success, so any other code enters the branch.
    if (const int failed = FirstText(db_->db, "PRAGMA quick_check;", check)) {
        reason = sqlite3_errmsg(db_->db);
        return Classify(failed);
    }
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem.
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return Opened::Unreadable;
    }
    std::string unused;
    if (const int failed = FirstText(db_->db,
                                     "CREATE TABLE IF NOT EXISTS preferences ("
                                     " key TEXT PRIMARY KEY NOT NULL,"
                                     " kind INTEGER NOT NULL,"
                                     " int_value INTEGER,"
                                     " text_value TEXT);",
                                     unused)) {
        reason = sqlite3_errmsg(db_->db);
        return Classify(failed);
    }
    return Opened::Ready;
}

void SqlitePreferenceStore::SetAside(const std::string& reason) {
    // The file is closed before it is renamed. It also means that KeepInMemory, if the rename
    // fails, finds no connection and starts empty.
    db_.reset();
    const std::string where = path_.string();
    const auto aside = AsideName(path_);
    std::error_code renameError;
    std::filesystem::rename(path_, aside, renameError);
    if (renameError) {
        KeepInMemory();
        Tell("Preferences at " + where + " could not be read (" + reason + ") nor moved aside (" +
             renameError.message() +
             "); the file is left as it is and this session keeps them in memory.");
        return;
    }
    // The old file now has another name, so whatever the second Open creates at path_ belongs to
    // this session and may be removed.
    existed_ = false;
    std::string again;
    if (Open(again) == Opened::Ready) {
        Tell("Preferences at " + where + " could not be read (" + reason + "); moved aside to " +
             aside.string() + " and started afresh.");
        return;
    }
    KeepInMemory();
    RemoveCreatedFile();
    Tell("Preferences at " + where + " could not be read (" + reason + "); moved aside to " +
         aside.string() + ", but a fresh file could not be created (" + again +
         "); this session keeps them in memory.");
}

// Setting memory_ is what switches the whole store over to memory. The result is true only when
// the scan reached its end; an empty table counts as read, a missing one does not.
bool SqlitePreferenceStore::KeepInMemory() {
    memory_ = std::make_unique<MemoryPreferenceStore>();
    bool read = false;
    if (db_ && db_->db) {
        // Another program's lock has been waited for already; read now or not at all.
        sqlite3_busy_timeout(db_->db, 0);
        // Declared inside this block so that it is finalized before db_.reset() below;
        // sqlite3_close refuses to close a connection that still has statements.
        Statement rows(db_->db, "SELECT key, kind, int_value, text_value FROM preferences;");
        int step = rows.Step();
        for (; step == SQLITE_ROW; step = rows.Step()) {
            const std::string key =
                reinterpret_cast<const char*>(sqlite3_column_text(rows.Raw(), 0));
            if (sqlite3_column_int(rows.Raw(), 1) == KindInt) {
                memory_->SetInt(key, sqlite3_column_int(rows.Raw(), 2));
            } else {
                const auto* text = sqlite3_column_text(rows.Raw(), 3);
                memory_->SetString(key, text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means that no row was
        // missed.
        read = step == SQLITE_DONE;
    }
    db_.reset();
    return read;
}

// A file this store made and could not use is taken away again, so a full disk or a missing
// folder leaves nothing behind.
void SqlitePreferenceStore::RemoveCreatedFile() const {
    if (existed_) {
        return;
    }
    std::error_code ignored;
    // The suffixed names are the journal, write-ahead log and shared-memory files that SQLite
    // keeps beside a database. Removing one that is absent does nothing.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        auto file = path_;
        file += suffix;
        std::filesystem::remove(file, ignored);
    }
}

// Keeps the line for Notice as well as logging it.
void SqlitePreferenceStore::Tell(std::string line) {
    notice_ = std::move(line);
    log_.Warning(notice_);
}

// Takes the message from the connection's latest error, so it must be called right after the
// failed statement. The caller of the setter is not told; the log is the only sign.
void SqlitePreferenceStore::Report(const char* what) const {
    log_.Error(std::string("Preference store: ") + what +
               " failed: " + (db_ && db_->db ? sqlite3_errmsg(db_->db) : "no database"));
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    if (memory_) {
        return memory_->GetInt(key, defaultValue);
    }
    // Filtering on kind makes a key stored as a string yield no row here, and so the default, as
    // in the memory store.
    Statement query(db_->db, "SELECT int_value FROM preferences WHERE key = ?1 AND kind = ?2;");
    query.Bind(1, key).Bind(2, KindInt);
    return query.Step() == SQLITE_ROW ? sqlite3_column_int(query.Raw(), 0) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    if (memory_) {
        return memory_->GetString(key, defaultValue);
    }
    Statement query(db_->db, "SELECT text_value FROM preferences WHERE key = ?1 AND kind = ?2;");
    query.Bind(1, key).Bind(2, KindString);
    if (query.Step() != SQLITE_ROW) {
        return defaultValue;
    }
    const auto* text = sqlite3_column_text(query.Raw(), 0);
    // The size is asked for after the text, since fetching the text may convert the value and
    // change its length. Using it also keeps any zero bytes inside the string.
    const int size = sqlite3_column_bytes(query.Raw(), 0);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    if (memory_) {
        memory_->SetInt(key, value);
    } else if (!Upsert(db_->db, key, KindInt, value)) {
        Report("saving an integer");
    }
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (memory_) {
        memory_->SetString(key, value);
    } else if (!Upsert(db_->db, key, KindString, value)) {
        Report("saving a string");
    }
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    if (memory_) {
        return memory_->HasKey(key);
    }
    // Unlike the getters, this ignores kind: a key of either sort counts.
    Statement query(db_->db, "SELECT 1 FROM preferences WHERE key = ?1;");
    query.Bind(1, key);
    return query.Step() == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (memory_) {
        memory_->DeleteKey(key);
        return;
    }
    Statement remove(db_->db, "DELETE FROM preferences WHERE key = ?1;");
    remove.Bind(1, key);
    // Deleting an absent key also ends in SQLITE_DONE, so it is not reported.
    if (remove.Step() != SQLITE_DONE) {
        Report("deleting a key");
    }
}

}  // namespace engine
