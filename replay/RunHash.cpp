/*
 * Folds a run's encoded bytes into one number, in order; HashRun only encodes the run and leaves
 * the rest to HashGraph.
 */
#include "replay/RunHash.h"

#include "run/save/SaveCodec.h"

namespace vf::replay {

std::uint64_t HashRun(const SaveGame& run) {
    return HashGraph(save::EncodeGraph(run));
}

std::uint64_t HashGraph(std::span<const std::uint8_t> graph) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : graph) {
        hash = (hash ^ b) * 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace vf::replay
