#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "replay/Replay.h"

namespace vf::replay {

// What playing a replay came to: the run's record and final hash when it played to its end and
// every checkpoint agreed, else why not.
struct ReplayVerdict {
    bool played = false;
    std::string error;
    RunResult result;
    std::uint64_t hash = 0;
};

// Where the game that plays a replay finds its assets; unset: where the game's own would.
using AssetFolder = std::optional<std::filesystem::path>;

// Plays the replay headless in a new game whose data folder is this empty one (nothing is
// written there but the run's save file), as fast as the processor goes.
ReplayVerdict PlayReplay(const Replay& replay, const std::filesystem::path& dataDirectory,
                         const AssetFolder& assets = std::nullopt);

}  // namespace vf::replay

namespace vf::replay {

// Plays replay bytes in a data folder of its own, made under the system's temporary folder (in
// memory where /dev/shm is) and removed afterwards.
ReplayVerdict PlayReplayBytes(std::span<const std::uint8_t> bytes,
                              const AssetFolder& assets = std::nullopt);

}  // namespace vf::replay
