#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/bot/RunRecord.h"

namespace vf::bot {

// Many runs for the bot: which ones, and how many processes play them.
struct PoolPlan {
    int runs = 1;
    // A class or glory level for every run, or, when unset, each in turn.
    std::optional<CharacterClass> characterClass;
    std::optional<GloryLevel> glory;
    // Run i plays seed + i.
    std::uint64_t seed = 1;
    int jobs = 1;
    int continueEvery = 0;
    // Where each process writes its records and each run keeps its data folder (kept only when
    // the run broke a rule or crashed).
    std::filesystem::path out;
    int moveLimit = 8000;
    double frameSeconds = 0;
    // The battle policy every run plays with.
    std::string policy = "greedy";
    // Where the runs' data folders go; under `out` when empty.
    std::filesystem::path dataRoot;
};

// The plan of the i-th run: its seed, class and glory level (the classes cycle fastest).
RunPlan PlanOf(const PoolPlan& pool, int index);

// Plays every run of the plan in `jobs` processes, each run in a session and data folder of its
// own. A process that dies (a crash) is reported as a "crashed" record for the run it was playing
// and a new process takes over the rest of its share. Returns the records in run order.
std::vector<RunRecord> PlayRuns(const PoolPlan& pool);

}  // namespace vf::bot
