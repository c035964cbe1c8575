#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/core/MemoryPreferenceStore.h"
#include "engine/store/core/PreferenceStore.h"

namespace engine {

// Preferences kept in one SQLite database, read into memory once when it opens: reads never
// touch the file. A change is written only when it changes a value, in a transaction of its own
// or with the rest of its BeginChanges/EndChanges group. Commits go to a write-ahead log that
// the system writes out in its own time, so they survive the game's crash; a group that must
// survive a power cut too is synced to disk, and with it every commit before it.
// No frame waits on the file: while another program holds it, changes wait in memory and go in
// as soon as it lets go (RetryWaitingChanges), or at the latest when the store closes.
// When the file cannot be used the game still goes on, and one log line says what happened:
// - a file that is not a database, fails the integrity check or holds a preferences table of
//   another shape is moved aside and a fresh one is started;
// - a file another program holds locked when the game starts is waited for within a bound and
//   then left untouched: this session keeps whatever it could read in memory;
// - a file that cannot be created (full disk, no folder) leaves nothing behind, and this session
//   keeps its preferences in memory.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // How long opening, and the last write when closing, wait for another program's lock.
    static constexpr std::chrono::milliseconds DefaultBusyWait{2000};

    SqlitePreferenceStore(std::filesystem::path path, Log& log,
                          std::chrono::milliseconds busyWait = DefaultBusyWait);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void BeginChanges(Durability durability) override;
    void EndChanges() override;
    void RetryWaitingChanges() override;

    // The line logged when the file could not be used as it was; empty when it could.
    const std::string& Notice() const { return notice_; }
    // True when this session keeps its preferences in memory and leaves the file alone.
    bool InMemoryOnly() const { return db_ == nullptr; }
    // Keys whose change has not reached the file yet.
    std::size_t WaitingChanges() const { return waiting_.size(); }
    // Transactions committed to the file by this store, and those of them synced to disk.
    std::uint64_t Commits() const { return commits_; }
    std::uint64_t SyncedCommits() const { return syncedCommits_; }

  private:
    struct Connection;
    enum class Opened { Ready, Busy, Unreadable, Unusable };
    using Value = MemoryPreferenceStore::Value;

    static Opened Classify(int code);
    Opened Open(std::string& reason);
    // Reads every stored value into memory; the failing step's code, or 0.
    int Load();
    void SetAside(const std::string& reason);
    // Goes on without the file, keeping what it can still read; false when it read nothing.
    bool KeepInMemory();
    void RemoveCreatedFile() const;
    void Tell(std::string line);
    // Records a change (no value: the key is deleted) and writes it unless it changes nothing.
    void Change(const std::string& key, std::optional<Value> value);
    // Writes the waiting changes in one transaction; false when the file refused them.
    bool WriteWaiting();

    std::filesystem::path path_;
    Log& log_;
    std::chrono::milliseconds busyWait_;
    bool existed_ = false;
    std::string notice_;
    std::unique_ptr<Connection> db_;
    MemoryPreferenceStore values_;
    std::map<std::string, std::optional<Value>> waiting_;
    int groupDepth_ = 0;
    // A change waiting, or in the open group, must reach the disk when it is written.
    bool syncWanted_ = false;
    // The file keeps a write-ahead log, whose commits sync only when asked to.
    bool logged_ = false;
    // A write was refused and the changes wait; said once, and once more when they go in.
    bool writesWaiting_ = false;
    std::uint64_t commits_ = 0;
    std::uint64_t syncedCommits_ = 0;
};

}  // namespace engine
