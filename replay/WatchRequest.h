#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/PastRun.h"

namespace engine {
class FileStore;
}

namespace vf::replay {

// What the history finds of a past run's replay: nothing (an older run, or one not recorded),
// a replay this game can show, or one it cannot, with the reason in the player's words.
struct KeptReplay {
    std::vector<std::uint8_t> bytes;
    bool found = false;
    // Empty when it can be watched.
    std::string problem;
    bool Watchable() const { return found && problem.empty(); }
};

// Reads the replay the history keeps with this record; a larger file is not one of ours.
KeptReplay FindKeptReplay(const engine::FileStore& files, const PastRun& run);

// A replay the player asked to watch: the front end takes it and plays it in a game of its own,
// then comes back to the screen that asked, as it was. One per world.
class WatchRequest {
  public:
    static WatchRequest& Current();
    void Ask(std::vector<std::uint8_t> replay) { replay_ = std::move(replay); }
    // The replay asked for since the last call, if any.
    std::optional<std::vector<std::uint8_t>> Take() {
        auto taken = std::move(replay_);
        replay_.reset();
        return taken;
    }

  private:
    std::optional<std::vector<std::uint8_t>> replay_;
};

}  // namespace vf::replay
