#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vf {
class SaveGame;
}

namespace vf::bot {

// A run record written out as plain lines, one fact a line (floors with their cells, maps in
// walk order and monster groups, the player, deck and library, altars, both generators' states),
// so a record that lives in one game session can be compared with one read in the next.
struct RunSnapshot {
    std::vector<std::string> lines;
    // The record as the save file's writer encodes it: a catch-all for any field the lines miss.
    std::vector<std::uint8_t> encoded;

    static RunSnapshot Of(const SaveGame& save);
};

// The first line where the two differ, both sides quoted; nothing when they are equal.
std::optional<std::string> FirstDifference(const RunSnapshot& saved, const RunSnapshot& loaded);

}  // namespace vf::bot
