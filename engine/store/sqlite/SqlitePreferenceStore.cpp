/*
 * Keeps preferences in an SQLite file with a copy in memory that answers reads. A change updates
 * the copy, joins the waiting changes and is committed with them in one transaction, at once or
 * when the outermost group ends. A refused commit leaves them waiting for a later change, a retry
 * or the destructor. Opening checks integrity and table shape before loading; an unreadable file
 * is moved aside for a fresh one, and if no file can be used db_ stays null and changes live in
 * memory only.
 */
#include "engine/store/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <iterator>

namespace engine {

namespace {

// These numbers are stored in the kind column, so changing them would misread files already
// written. Load takes any kind other than KindInt as a string.
constexpr int KindInt = 0;
constexpr int KindString = 1;

// A prepared statement that resets itself when it goes out of use.
class Statement {
  public:
    // A failed prepare leaves stmt_ null, which Ok reports and Step turns into an error code.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // Finalizing matters beyond memory: sqlite3_close refuses to close a connection that still has
    // live statements.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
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

// Stores a key's value in the column of its kind, or deletes the key; false when the database
// refused.
bool Write(sqlite3* db, const std::string& key, const MemoryPreferenceStore::Value* value) {
    if (value == nullptr) {
        Statement remove(db, "DELETE FROM preferences WHERE key = ?1;");
        remove.Bind(1, key);
        return remove.Step() == SQLITE_DONE;
    }
    const bool isInt = std::holds_alternative<int>(*value);
    // The whole row is replaced and the other kind's column set to NULL, so a key that turns from
    // int to string leaves no old number behind.
    Statement upsert(db, isInt ? "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                                 "text_value) VALUES (?1, ?2, ?3, NULL);"
                               : "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                                 "text_value) VALUES (?1, ?2, NULL, ?3);");
    upsert.Bind(1, key).Bind(2, isInt ? KindInt : KindString);
    if (isInt) {
        upsert.Bind(3, std::get<int>(*value));
    } else {
        upsert.Bind(3, std::get<std::string>(*value));
    }
    return upsert.Step() == SQLITE_DONE;
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// What is wrong with the preferences table's columns; empty when they are the ones written here.
std::string ShapeProblem(sqlite3* db) {
    // Compared by position, so the order must match the CREATE TABLE in Open; types are in lower
    // case because the declared ones are lowered before the comparison.
    static constexpr struct {
        const char* name;
        const char* type;
        bool key;
    } Columns[] = {{"key", "text", true},
                   {"kind", "integer", false},
                   {"int_value", "integer", false},
                   {"text_value", "text", false}};
    Statement info(db, "PRAGMA table_info(preferences);");
    std::size_t count = 0;
    int step = info.Step();
    for (; step == SQLITE_ROW; step = info.Step(), ++count) {
        const auto* name = sqlite3_column_text(info.Raw(), 1);
        const auto* type = sqlite3_column_text(info.Raw(), 2);
        const std::string column = name ? reinterpret_cast<const char*>(name) : "";
        const std::string declared = type ? Lower(reinterpret_cast<const char*>(type)) : "";
        const bool key = sqlite3_column_int(info.Raw(), 5) != 0;
        // The count is tested first, so that a fifth column is reported without reading past
        // Columns.
        if (count >= std::size(Columns) || column != Columns[count].name ||
            declared != Columns[count].type || key != Columns[count].key) {
            return "the preferences table has another shape: column " + std::to_string(count + 1) +
                   " is " + column + " " + declared;
        }
    }
    if (step == SQLITE_DONE && count != std::size(Columns)) {
        return "the preferences table has another shape: " + std::to_string(count) + " columns";
    }
    return {};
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
    const auto* column = step == SQLITE_ROW ? sqlite3_column_text(statement.Raw(), 0) : nullptr;
    // Copied here because the column's memory goes when the statement is finalized on return.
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
    // A second file set aside within the same second ends in -2, a third in -3. If exists itself
    // fails it gives false, which ends the loop.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

bool HasContent(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    // sqlite3_open_v2 can hand back a handle even when it fails, and that one must be closed too;
    // closing null does nothing.
    ~Connection() { sqlite3_close(db); }
};

// What a failed step says about the file: another program holds it, it is no database, or it
// cannot be used here at all (full disk, no folder, no permission).
SqlitePreferenceStore::Opened SqlitePreferenceStore::Classify(int code) {
    // The low byte is the primary code and the bits above it the detail: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff is 5, SQLITE_BUSY.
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
    // Noted before Open, which may create the file; RemoveCreatedFile relies on it to spare a file
    // that was there before.
    existed_ = std::filesystem::exists(path_, ignored);
    std::string reason;
    const Opened opened = Open(reason);
    const std::string where = path_.string();
    if (opened == Opened::Ready) {
        // From here on no write waits: a locked file makes the changes wait in memory instead.
        sqlite3_busy_timeout(db_->db, 0);
        return;
    }
    if (opened == Opened::Unreadable && HasContent(path_)) {
        SetAside(reason);
        return;
    }
    if (opened == Opened::Busy) {
        // The lock may have stopped Open at a step that needed to write, so one plain read is
        // still tried. This branch leaves the file in place even if it was not there at the start.
        const bool read = KeepInMemory();
        Tell("Preferences at " + where + " are in use by another program (" + reason +
             "); the file is left as it is and this session " +
             (read ? "keeps the stored values and its changes in memory."
                   : "could not read them, so it starts from defaults kept in memory."));
        return;
    }
    // KeepInMemory closes the connection, which must happen before the files under it are removed.
    KeepInMemory();
    RemoveCreatedFile();
    Tell(existed_ ? "Preferences at " + where + " could not be opened (" + reason +
                        "); the file is left as it is and this session keeps them in memory."
                  : "Preferences could not be created at " + where + " (" + reason +
                        "); this session keeps them in memory.");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (waiting_.empty() || !db_) {
        return;
    }
    // The last chance for changes that waited: closing may wait, a frame never does.
    sqlite3_busy_timeout(db_->db, static_cast<int>(busyWait_.count()));
    // This does not look at groupDepth_, so changes of a group that never ended are written too.
    if (!WriteWaiting()) {
        log_.Error("Preferences at " + path_.string() + ": " + std::to_string(waiting_.size()) +
                   " changes could not be written before closing (" + sqlite3_errmsg(db_->db) +
                   ")");
    }
}

// Ready means checked, shaped and loaded. On failure db_ is left set, so that KeepInMemory can
// still try to read through it.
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
    sqlite3_busy_timeout(db_->db, static_cast<int>(busyWait_.count()));
    std::string check;
    // Success is 0 (SQLITE_OK), so only an error code enters the branch; damage found by the check
    // can also arrive as text, which is tested below.
    if (const int failed = FirstText(db_->db, "PRAGMA quick_check;", check)) {
        reason = sqlite3_errmsg(db_->db);
        return Classify(failed);
    }
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return Opened::Unreadable;
    }
    // Commits go to the log without a sync, each whole after a crash of the game; a power cut
    // may lose the last of them, but never the ones synced on purpose (an ended run's record).
    // Where the log cannot be kept (another program holds the file) each commit syncs.
    std::string mode;
    FirstText(db_->db, "PRAGMA journal_mode = WAL;", mode);
    logged_ = Lower(mode) == "wal";
    Execute(db_->db, logged_ ? "PRAGMA synchronous = NORMAL;" : "PRAGMA synchronous = FULL;");
    std::string unused;
    // IF NOT EXISTS leaves a table of any shape as it is, hence the ShapeProblem test after it.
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
    if (reason = ShapeProblem(db_->db); !reason.empty()) {
        return Opened::Unreadable;
    }
    if (const int failed = Load()) {
        reason = sqlite3_errmsg(db_->db);
        return Classify(failed);
    }
    return Opened::Ready;
}

int SqlitePreferenceStore::Load() {
    values_ = MemoryPreferenceStore();
    Statement rows(db_->db, "SELECT key, kind, int_value, text_value FROM preferences;");
    if (!rows.Ok()) {
        return sqlite3_errcode(db_->db);
    }
    int step = rows.Step();
    for (; step == SQLITE_ROW; step = rows.Step()) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows.Raw(), 0));
        if (sqlite3_column_int(rows.Raw(), 1) == KindInt) {
            values_.SetInt(key, sqlite3_column_int(rows.Raw(), 2));
        } else {
            // The text is fetched before its length because the fetch may convert the value; using
            // the length keeps zero bytes inside the text.
            const auto* text = sqlite3_column_text(rows.Raw(), 3);
            const int size = sqlite3_column_bytes(rows.Raw(), 3);
            values_.SetString(key, text ? std::string(reinterpret_cast<const char*>(text),
                                                      static_cast<std::size_t>(size))
                                        : std::string());
        }
    }
    // SQLITE_DONE is not 0, so it is mapped to 0 for callers that treat nonzero as failure.
    return step == SQLITE_DONE ? 0 : step;
}

void SqlitePreferenceStore::SetAside(const std::string& reason) {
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
    // The old file is gone from this path, so whatever Open creates now is this store's own and
    // may be removed if opening fails.
    existed_ = false;
    std::string again;
    if (Open(again) == Opened::Ready) {
        sqlite3_busy_timeout(db_->db, 0);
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

bool SqlitePreferenceStore::KeepInMemory() {
    bool read = false;
    if (db_ && db_->db) {
        // Another program's lock has been waited for already; read now or not at all.
        sqlite3_busy_timeout(db_->db, 0);
    }
    if (db_ && db_->db && ShapeProblem(db_->db).empty()) {
        read = Load() == 0;
    } else {
        values_ = MemoryPreferenceStore();
    }
    // A null db_ keeps Change from queueing anything for the file from here on.
    db_.reset();
    waiting_.clear();
    return read;
}

// A file this store made and could not use is taken away again, so a full disk or a missing
// folder leaves nothing behind.
void SqlitePreferenceStore::RemoveCreatedFile() const {
    if (existed_) {
        return;
    }
    std::error_code ignored;
    // The suffixes are SQLite's side files: the rollback journal, the write-ahead log and its
    // shared memory. Removing one that does not exist is no error.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        auto file = path_;
        file += suffix;
        std::filesystem::remove(file, ignored);
    }
}

void SqlitePreferenceStore::Tell(std::string line) {
    notice_ = std::move(line);
    log_.Warning(notice_);
}

void SqlitePreferenceStore::Change(const std::string& key, std::optional<Value> value) {
    const Value* now = values_.Find(key);
    // Variants compare kind as well as value, so int 1 over string "1" is a change, while setting
    // the same int again or deleting an absent key touches nothing.
    if (value ? now != nullptr && *now == *value : now == nullptr) {
        return;
    }
    if (!value) {
        values_.DeleteKey(key);
    } else if (const int* number = std::get_if<int>(&*value)) {
        values_.SetInt(key, *number);
    } else {
        values_.SetString(key, std::get<std::string>(*value));
    }
    if (db_ == nullptr) {
        return;
    }
    // One entry per key, the last change winning: 1, then 2, then a delete inside a group leaves a
    // single nullopt, written as one DELETE. The move comes last because values_ is filled from
    // value above.
    waiting_[key] = std::move(value);
    if (groupDepth_ == 0) {
        WriteWaiting();
    }
}

bool SqlitePreferenceStore::WriteWaiting() {
    if (waiting_.empty() || db_ == nullptr) {
        // A sync asked for by a group that changed nothing is dropped, so that it does not fall on
        // the next unrelated commit.
        syncWanted_ = syncWanted_ && !waiting_.empty();
        return true;
    }
    sqlite3* db = db_->db;
    const bool sync = syncWanted_ && logged_;
    if (sync) {
        // Set before the transaction begins, because SQLite does not change this level inside one.
        Execute(db, "PRAGMA synchronous = FULL;");
    }
    // IMMEDIATE takes the write lock at the start, so a file held by another writer fails here,
    // before a row is touched.
    bool written = Execute(db, "BEGIN IMMEDIATE;");
    if (written) {
        for (const auto& [key, value] : waiting_) {
            if (!(written = Write(db, key, value ? &*value : nullptr))) {
                break;
            }
        }
        written = written && Execute(db, "COMMIT;");
    }
    if (sync) {
        Execute(db, "PRAGMA synchronous = NORMAL;");
    }
    if (!written) {
        const std::string why = sqlite3_errmsg(db);
        // A failed BEGIN, or an error after which SQLite rolled back by itself, leaves no
        // transaction to undo.
        if (!sqlite3_get_autocommit(db)) {
            Execute(db, "ROLLBACK;");
        }
        // Warned once per spell of failures, as RetryWaitingChanges may fail frame after frame.
        if (!writesWaiting_) {
            writesWaiting_ = true;
            log_.Warning("Preferences at " + path_.string() + " could not be written (" + why +
                         "); the changes wait in memory and go in once the file can be used.");
        }
        // waiting_ and syncWanted_ are kept, so the next attempt writes these changes with the
        // durability they asked for.
        return false;
    }
    ++commits_;
    syncedCommits_ += sync || !logged_ ? 1 : 0;
    syncWanted_ = false;
    waiting_.clear();
    if (writesWaiting_) {
        writesWaiting_ = false;
        log_.Info("Preferences at " + path_.string() + ": the changes that waited are written.");
    }
    return true;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return values_.GetInt(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    return values_.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Change(key, Value(value));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Change(key, Value(value));
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return values_.HasKey(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    Change(key, std::nullopt);
}

void SqlitePreferenceStore::BeginChanges(Durability durability) {
    ++groupDepth_;
    // An inner group's wish for PowerCut outlasts that group, so the commit at the end of the
    // outermost one is synced for all its changes.
    syncWanted_ = syncWanted_ || durability == Durability::PowerCut;
}

void SqlitePreferenceStore::EndChanges() {
    // Begin, Begin, End leaves the depth at 1 and writes nothing; the second End writes. An End
    // without a Begin is ignored.
    if (groupDepth_ > 0 && --groupDepth_ == 0) {
        WriteWaiting();
    }
}

void SqlitePreferenceStore::RetryWaitingChanges() {
    // Inside a group nothing is retried, or its changes could be split over two commits.
    if (groupDepth_ == 0 && !waiting_.empty()) {
        WriteWaiting();
    }
}

}  // namespace engine
