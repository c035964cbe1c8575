/*
 * Adds up a run's score in 64-bit numbers; the record overload passes its fields on.
 */
#include "protocol/RunScore.h"

namespace vf::protocol {

std::int64_t RunScore(std::int64_t gold, std::int64_t floor, std::int64_t encounters, bool won,
                      std::int32_t gloryLevel) {
    // A win with 120 gold, floor 5 and 8 encounters gives 120 + 50 + 128 + 526 = 824; glory level
    // 2 triples it to 2472.
    const std::int64_t raw = gold + 10 * floor + 16 * encounters + (won ? 526 : 26);
    if (gloryLevel < 0 || gloryLevel >= static_cast<std::int32_t>(kGloryMultipliers.size())) {
        return raw;
    }
    return raw * kGloryMultipliers[static_cast<std::size_t>(gloryLevel)];
}

std::int64_t RunScore(const RunRecord& run) {
    return RunScore(run.gold, run.floor, run.encounters, run.didWin, run.gloryLevel);
}

}  // namespace vf::protocol
