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
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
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
    Statement upsert(db, kind == KindInt
                             ? "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                               "text_value) VALUES (?1, ?2, ?3, NULL);"
                             : "INSERT OR REPLACE INTO preferences (key, kind, int_value, "
                               "text_value) VALUES (?1, ?2, NULL, ?3);");
    upsert.Bind(1, key).Bind(2, kind).Bind(3, value);
    return upsert.Step() == SQLITE_DONE;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
    std::string reason;
    if (Open(reason)) {
        return;
    }
    db_.reset();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    auto aside = path_;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code renameError;
    std::filesystem::rename(path_, aside, renameError);
    log_.Warning("Preferences at " + path_.string() + " could not be read (" + reason +
                 "); moved aside to " + aside.string() + " and started afresh.");
    std::string again;
    if (!Open(again)) {
        log_.Error("Preferences could not be created at " + path_.string() + ": " + again);
        db_.reset();
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Open(std::string& reason) {
    db_ = std::make_unique<Connection>();
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    if (sqlite3_open_v2(path_.c_str(), &db_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        reason = db_->db ? sqlite3_errmsg(db_->db) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_->db, 1000);
    const char* setup =
        "CREATE TABLE IF NOT EXISTS preferences ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL,"
        " int_value INTEGER,"
        " text_value TEXT);";
    char* message = nullptr;
    if (sqlite3_exec(db_->db, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        reason = message ? message : sqlite3_errmsg(db_->db);
        sqlite3_free(message);
        return false;
    }
    Statement check(db_->db, "PRAGMA quick_check;");
    if (!check.Ok() || check.Step() != SQLITE_ROW ||
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.Raw(), 0))) != "ok") {
        reason = "integrity check failed";
        return false;
    }
    return true;
}

void SqlitePreferenceStore::Report(const char* what) const {
    log_.Error(std::string("Preference store: ") + what +
               " failed: " + (db_ && db_->db ? sqlite3_errmsg(db_->db) : "no database"));
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    if (!db_) {
        return defaultValue;
    }
    Statement query(db_->db, "SELECT int_value FROM preferences WHERE key = ?1 AND kind = ?2;");
    query.Bind(1, key).Bind(2, KindInt);
    return query.Step() == SQLITE_ROW ? sqlite3_column_int(query.Raw(), 0) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    if (!db_) {
        return defaultValue;
    }
    Statement query(db_->db, "SELECT text_value FROM preferences WHERE key = ?1 AND kind = ?2;");
    query.Bind(1, key).Bind(2, KindString);
    if (query.Step() != SQLITE_ROW) {
        return defaultValue;
    }
    const auto* text = sqlite3_column_text(query.Raw(), 0);
    const int size = sqlite3_column_bytes(query.Raw(), 0);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    if (db_ && !Upsert(db_->db, key, KindInt, value)) {
        Report("saving an integer");
    }
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (db_ && !Upsert(db_->db, key, KindString, value)) {
        Report("saving a string");
    }
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    if (!db_) {
        return false;
    }
    Statement query(db_->db, "SELECT 1 FROM preferences WHERE key = ?1;");
    query.Bind(1, key);
    return query.Step() == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (!db_) {
        return;
    }
    Statement remove(db_->db, "DELETE FROM preferences WHERE key = ?1;");
    remove.Bind(1, key);
    if (remove.Step() != SQLITE_DONE) {
        Report("deleting a key");
    }
}

}  // namespace engine
