#include "engine/scene/TileLayer.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// One counter for every layer: a new layer never starts at a version another layer had.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Enough for a step's worth of fog and vision changes; older ones are forgotten in bulk.
constexpr std::size_t JournalLength = 4096;

}  // namespace

TileLayer::TileLayer(std::string tag, int drawOrder)
    : tag_(std::move(tag)), drawOrder_(drawOrder), version_(NextVersion()) {}

void TileLayer::Set(Int2 cell, std::string tile) {
    auto [it, added] = cells_.try_emplace(cell, std::move(tile));
    if (added) {
        Changed(cell);
    } else if (it->second != tile) {
        // try_emplace leaves the argument untouched when the cell was already there.
        it->second = std::move(tile);
        Changed(cell);
    }
}

void TileLayer::Clear(Int2 cell) {
    if (cells_.erase(cell) > 0) {
        Changed(cell);
    }
}

void TileLayer::ClearAll() {
    if (!cells_.empty()) {
        cells_.clear();
        ChangedEverything();
    }
}

bool TileLayer::ChangedSince(std::uint64_t count, std::vector<Int2>& cells) const {
    if (count < journalStart_ || count > changeCount_) {
        return false;
    }
    const auto from = journal_.begin() + static_cast<std::ptrdiff_t>(count - journalStart_);
    cells.insert(cells.end(), from, journal_.end());
    return true;
}

void TileLayer::Changed(Int2 cell) {
    version_ = NextVersion();
    if (journal_.size() >= JournalLength) {
        const auto forgotten = static_cast<std::ptrdiff_t>(JournalLength / 2);
        journal_.erase(journal_.begin(), journal_.begin() + forgotten);
        journalStart_ += JournalLength / 2;
    }
    journal_.push_back(cell);
    ++changeCount_;
}

void TileLayer::ChangedEverything() {
    version_ = NextVersion();
    ++changeCount_;
    journal_.clear();
    journalStart_ = changeCount_;
}

const std::string* TileLayer::Get(Int2 cell) const {
    const auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : &it->second;
}

CellArea TileLayer::UsedArea() const {
    CellArea area;
    bool first = true;
    for (const auto& [cell, tile] : cells_) {
        if (first) {
            area.min = area.max = cell;
            first = false;
            continue;
        }
        area.min = {std::min(area.min.x, cell.x), std::min(area.min.y, cell.y)};
        area.max = {std::max(area.max.x, cell.x), std::max(area.max.y, cell.y)};
    }
    return area;
}

}  // namespace engine
