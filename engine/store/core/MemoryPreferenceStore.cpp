/*
 * Looks preferences up in one map of int-or-string values. A missing key and a key of the other
 * kind both give the default, with no conversion: GetInt on a stored string "7" gives the default,
 * not 7.
 */
#include "engine/store/core/MemoryPreferenceStore.h"

namespace engine {

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return defaultValue;
    }
    return std::get<std::string>(it->second);
}

}  // namespace engine

namespace engine {

// The pointer leads into the map and dies with its entry.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
