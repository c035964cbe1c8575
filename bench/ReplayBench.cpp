// A whole bot-played run replayed headless, as the replay tool and a verifying server play it:
// a new game, every frame and input of the run, the checkpoints compared.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/bot/RunLoop.h"
#include "platform/replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace {

namespace fs = std::filesystem;

// The replay of one bot run of this class and seed, recorded in a scratch folder.
std::vector<std::uint8_t> RecordedRun(vf::CharacterClass characterClass, std::uint64_t seed) {
    const fs::path data =
        fs::temp_directory_path() / ("vellumfall-replay-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    vf::bot::RunPlan plan;
    plan.seed = seed;
    plan.characterClass = characterClass;
    plan.dataDirectory = data;
    vf::bot::PlayRun(plan);
    std::vector<std::uint8_t> bytes;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with(
                vf::replay::ReplayRecorder::HistoryPrefix)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    fs::remove_all(data);
    return bytes;
}

void BM_ReplayWholeRun(benchmark::State& state) {
    const auto replay = RecordedRun(vf::CharacterClass::Viking, 41);
    if (replay.empty()) {
        state.SkipWithError("the bot's run left no replay");
        return;
    }
    for (auto _ : state) {
        const auto verdict = vf::replay::PlayReplayBytes(replay);
        if (!verdict.played) {
            state.SkipWithError(verdict.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(verdict.hash);
    }
    state.counters["bytes"] = static_cast<double>(replay.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayWholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
