/*
 * Stores one tile id per cell in a dense box that grows to take in new cells, and records what
 * changed so that a reader can catch up. Writing a cell first makes room for it, then turns the
 * picture name into a palette id, and stamps a new version and journal entry only if the id
 * differs. The journal holds the latest changed cells, so journalStart_ plus its length always
 * equals changeCount_.
 */
#include "engine/scene/TileLayer.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// One counter for every layer: a new layer never starts at a version another layer had.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    // Counts from 1 and is atomic, so layers changed on different threads still draw distinct
    // versions.
    return ++counter;
}

// Enough for a step's worth of fog and vision changes; older ones are forgotten in bulk.
constexpr std::size_t JournalLength = 4096;

// Room left around the cells when the box grows, so that filling a floor cell by cell grows it
// a few times, not once a cell.
constexpr int GrowthRoom = 16;

}  // namespace

TileLayer::TileLayer(std::string tag, int drawOrder)
    : tag_(std::move(tag)), drawOrder_(drawOrder), version_(NextVersion()) {}

TileLayer::TileId TileLayer::IdOf(std::string_view tile) {
    if (lastId_ != NoTile && Name(lastId_) == tile) {
        return lastId_;
    }
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        if (palette_[i] == tile) {
            // An id is the palette index plus one, as 0 is NoTile: the third name gets id 3.
            lastId_ = static_cast<TileId>(i + 1);
            return lastId_;
        }
    }
    // The palette may hold 65535 names; one more would wrap the 16-bit id round to 0, which means
    // empty.
    if (palette_.size() >= std::numeric_limits<TileId>::max()) {
        throw std::length_error("a tile layer holds too many different tiles");
    }
    palette_.emplace_back(tile);
    lastId_ = static_cast<TileId>(palette_.size());
    return lastId_;
}

// A first cell at (5, 5) gives origin (-11, -11) and size 33 by 33, covering -11 to 21 both ways.
// A later cell at (22, 5) grows the box only to the right: the origin stays, the width becomes 50
// and the height stays 33.
void TileLayer::Grow(Int2 cell) {
    Int2 low = cell;
    Int2 high = cell;
    if (!ids_.empty()) {
        low = {std::min(origin_.x, cell.x), std::min(origin_.y, cell.y)};
        high = {std::max(origin_.x + size_.x - 1, cell.x),
                std::max(origin_.y + size_.y - 1, cell.y)};
    }
    // Room on every side the box grew towards (all of them for the first cell).
    const Int2 lowRoom{low.x < origin_.x || ids_.empty() ? GrowthRoom : 0,
                       low.y < origin_.y || ids_.empty() ? GrowthRoom : 0};
    const Int2 highRoom{high.x >= origin_.x + size_.x || ids_.empty() ? GrowthRoom : 0,
                        high.y >= origin_.y + size_.y || ids_.empty() ? GrowthRoom : 0};
    const Int2 origin = low - lowRoom;
    const Int2 size = high + highRoom - origin + Int2{1, 1};
    std::vector<TileId> ids(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                            NoTile);
    // Cells lie column by column, so a new height moves each column's start; the columns are
    // copied one at a time to their shifted places.
    for (int x = 0; x < size_.x; ++x) {
        const auto from = ids_.begin() + static_cast<std::ptrdiff_t>(x) * size_.y;
        const auto to =
            ids.begin() + (static_cast<std::ptrdiff_t>(origin_.x - origin.x + x) * size.y +
                           (origin_.y - origin.y));
        std::copy(from, from + size_.y, to);
    }
    ids_ = std::move(ids);
    origin_ = origin;
    size_ = size;
}

void TileLayer::Set(Int2 cell, std::string_view tile) {
    if (!Inside(cell)) {
        Grow(cell);
    }
    TileId& at = ids_[IndexOf(cell)];
    const TileId id = IdOf(tile);
    if (at != id) {
        // Tested before the write, since only an empty cell gaining a tile raises the count.
        count_ += at == NoTile ? 1 : 0;
        at = id;
        Changed(cell);
    }
}

void TileLayer::Clear(Int2 cell) {
    if (!Inside(cell)) {
        return;
    }
    TileId& at = ids_[IndexOf(cell)];
    if (at != NoTile) {
        at = NoTile;
        --count_;
        Changed(cell);
    }
}

void TileLayer::ClearAll() {
    if (count_ > 0) {
        std::fill(ids_.begin(), ids_.end(), NoTile);
        count_ = 0;
        ChangedEverything();
    }
}

TileLayer::TileId TileLayer::IdAt(Int2 cell) const {
    return Inside(cell) ? ids_[IndexOf(cell)] : NoTile;
}

bool TileLayer::ChangedSince(std::uint64_t count, std::vector<Int2>& cells) const {
    // After 4097 single-cell changes the oldest 2048 are dropped: a count of 2047 then gives
    // false, while 2048 gives the 2049 cells that followed it.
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
    // Clearing counts as one change, and moving journalStart_ up to it makes ChangedSince refuse
    // each earlier count.
    ++changeCount_;
    journal_.clear();
    journalStart_ = changeCount_;
}

const std::string* TileLayer::Get(Int2 cell) const {
    const TileId id = IdAt(cell);
    return id == NoTile ? nullptr : &Name(id);
}

CellArea TileLayer::UsedArea() const {
    CellArea area;
    bool first = true;
    ForEachId([&](Int2 cell, TileId) {
        // The first tile seeds both corners; otherwise the default corners would be pulled into
        // the box.
        if (first) {
            area.min = area.max = cell;
            first = false;
            return;
        }
        area.min = {std::min(area.min.x, cell.x), std::min(area.min.y, cell.y)};
        area.max = {std::max(area.max.x, cell.x), std::max(area.max.y, cell.y)};
    });
    return area;
}

}  // namespace engine
