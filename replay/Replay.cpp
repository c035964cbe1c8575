/*
 * Builds and queries a replay's record list.
 */
#include "replay/Replay.h"

#include <algorithm>

namespace vf::replay {

void Replay::AddFrame(engine::Micros micros) {
    if (micros != engine::FixedStep) {
        records.emplace_back(Step{micros});
        return;
    }
    if (!records.empty()) {
        // Just the last record may grow, so inputs keep their place: two fixed steps, an input and
        // another step give Frames{2}, Input, Frames{1}.
        if (auto* frames = std::get_if<Frames>(&records.back())) {
            ++frames->count;
            return;
        }
    }
    records.emplace_back(Frames{1});
}

const End* Replay::Ending() const {
    // Points into records, so appending may invalidate it.
    return records.empty() ? nullptr : std::get_if<End>(&records.back());
}

std::size_t Replay::CheckpointCount() const {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(),
                      [](const auto& r) { return std::holds_alternative<Checkpoint>(r); }));
}

}  // namespace vf::replay
