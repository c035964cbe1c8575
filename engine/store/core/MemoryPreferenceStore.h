#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/store/core/PreferenceStore.h"

namespace engine {

// Preferences that live only as long as the object: for tests and tools, and the copy in memory
// that the file-backed store reads from.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    // Erasing an absent key does nothing.
    void DeleteKey(const std::string& key) override { values_.erase(key); }

    // The key's value of either kind; null when the key is absent.
    const Value* Find(const std::string& key) const;

  private:
    std::map<std::string, Value> values_;
};

}  // namespace engine
