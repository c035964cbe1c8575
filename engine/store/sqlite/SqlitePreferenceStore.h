#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/core/MemoryPreferenceStore.h"
#include "engine/store/core/PreferenceStore.h"

namespace engine {

// Preferences kept in one SQLite database. Every change is written at once.
// When the file cannot be used the game still goes on, and one log line says what happened:
// - a file that is not a database, or fails the integrity check, is moved aside and a fresh one
//   is started;
// - a file another program holds locked is waited for within a bound and then left untouched:
//   this session keeps whatever it could read in memory;
// - a file that cannot be created (full disk, no folder) leaves nothing behind, and this session
//   keeps its preferences in memory.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // How long opening waits for another program's lock before going on without the file.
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

    // The line logged when the file could not be used as it was; empty when it could.
    const std::string& Notice() const { return notice_; }
    // True when this session keeps its preferences in memory and leaves the file alone.
    bool InMemoryOnly() const { return memory_ != nullptr; }

  private:
    struct Connection;
    enum class Opened { Ready, Busy, Unreadable, Unusable };

    static Opened Classify(int code);
    Opened Open(std::string& reason);
    void SetAside(const std::string& reason);
    // Goes on without the file, keeping what it can still read; false when it read nothing.
    bool KeepInMemory();
    void RemoveCreatedFile() const;
    void Tell(std::string line);
    void Report(const char* what) const;

    std::filesystem::path path_;
    Log& log_;
    std::chrono::milliseconds busyWait_;
    bool existed_ = false;
    std::string notice_;
    std::unique_ptr<Connection> db_;
    std::unique_ptr<MemoryPreferenceStore> memory_;
};

}  // namespace engine
