#pragma once
#include <string>

#include "engine/store/core/Durability.h"

namespace engine {

// The device's key-value store of integers and strings. A key holds one kind of value; reading it
// as the other kind gives the default.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = {}) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Changes made between these two calls (which may nest) reach the file together; they
    // survive the game's crash, and a power cut too when any Begin of the group asked for it.
    virtual void BeginChanges(Durability durability) { (void)durability; }
    virtual void EndChanges() {}
    // Writes changes that had to wait for the file, never waiting for it; called every frame.
    virtual void RetryWaitingChanges() {}
};

// Holds a store's changes together while it lives.
class PreferenceChanges {
  public:
    explicit PreferenceChanges(PreferenceStore& store, Durability durability = Durability::Crash)
        : store_(store) {
        store_.BeginChanges(durability);
    }
    ~PreferenceChanges() { store_.EndChanges(); }
    PreferenceChanges(const PreferenceChanges&) = delete;
    PreferenceChanges& operator=(const PreferenceChanges&) = delete;

  private:
    PreferenceStore& store_;
};

}  // namespace engine
