#pragma once
#include <filesystem>
#include <iosfwd>

#include "platform/replay/ReplayPlayer.h"

namespace vf::replay {

// Plays the replay file and prints the record it ends with and the hash of its final state as
// "score", "floor", "gold", "encounters", "won" and "hash" lines to out, or why it does not hold
// to errors. Returns the exit status of a command that does this: 0, or 1 when it does not hold.
int ReportReplayFile(const std::filesystem::path& file, std::ostream& out, std::ostream& errors,
                     const AssetFolder& assets = std::nullopt);

}  // namespace vf::replay
