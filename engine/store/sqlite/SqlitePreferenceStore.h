#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/core/PreferenceStore.h"

namespace engine {

// Preferences kept in one SQLite database. Every change is written at once. A database that
// cannot be read is moved aside with one log line and a fresh one is started, so the game goes on.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    SqlitePreferenceStore(std::filesystem::path path, Log& log);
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

  private:
    struct Connection;
    bool Open(std::string& reason);
    void Report(const char* what) const;

    std::filesystem::path path_;
    Log& log_;
    std::unique_ptr<Connection> db_;
};

}  // namespace engine
