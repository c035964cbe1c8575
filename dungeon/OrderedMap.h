#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GridPos.h"

namespace vf {

// Versions unique across all maps, so a map at the address of a gone one never passes for it.
inline std::uint64_t NextOrderedMapVersion() {
    static std::atomic<std::uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A map by cell that is walked in the order its entries were added. A removed entry frees its
// place, and the next entry added takes the most recently freed place: so removing a monster's
// old cell and adding its new one keeps it where it was in the walk.
template <class Value>
class OrderedMap {
  public:
    // A cell and what stands on it.
    using Entry = std::pair<GridPos, Value>;

    // How many cells hold an entry.
    std::size_t size() const { return index_.size(); }
    // Whether no cell holds an entry.
    bool empty() const { return index_.empty(); }
    // Whether the cell holds an entry.
    bool contains(GridPos key) const { return index_.contains(key); }

    // Changes with every change of the map, and with every lookup that could change a value:
    // two looks at the same map with the same version saw the same entries.
    std::uint64_t Version() const { return version_; }

    // The value under key, or nullptr.
    Value* Find(GridPos key) {
        version_ = NextOrderedMapVersion();
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const Value* Find(GridPos key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    // Adds or replaces; a replaced entry keeps its place.
    void Set(GridPos key, Value value) {
        version_ = NextOrderedMapVersion();
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        std::size_t slot = slots_.size();
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
    }
    // Removes the entry; false when there was none.
    bool Remove(GridPos key) {
        const auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        version_ = NextOrderedMapVersion();
        slots_[it->second].reset();
        free_.push_back(it->second);
        index_.erase(it);
        return true;
    }

    // Calls fn(key, value) for every entry in walk order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& slot : slots_) {
            if (slot) {
                fn(slot->first, slot->second);
            }
        }
    }
    // The entries in walk order.
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(size());
        ForEach([&](GridPos key, const Value& value) { out.emplace_back(key, value); });
        return out;
    }

  private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;
    std::unordered_map<GridPos, std::size_t, GridPosHash> index_;
    std::uint64_t version_ = NextOrderedMapVersion();
};

}  // namespace vf
