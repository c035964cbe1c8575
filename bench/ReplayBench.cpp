// A whole bot-played run replayed headless, as the replay tool and a verifying server play it:
// a new game, every frame and input of the run, the checkpoints compared; and a score verified
// by the server's worker from it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/bot/RunLoop.h"
#include "platform/replay/ReplayPlayer.h"
#include "protocol/Base64.h"
#include "protocol/RunRecordXml.h"
#include "replay/ReplayRecorder.h"
#include "server/verify/LimitedRun.h"
#include "server/verify/ReplayCheck.h"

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

// The verification worker's job for that run: its replay in Base64 and the record it left.
vf::server::VerifyJob JobOf(const std::vector<std::uint8_t>& replay) {
    vf::server::VerifyJob job;
    const auto played = vf::replay::PlayReplayBytes(replay);
    if (!played.record) {
        return job;
    }
    job.row = {"bench",
               played.record->score,
               played.record->characterClass,
               played.record->avatar,
               played.record->gloryLevel,
               vf::protocol::WriteRunRecord(*played.record)};
    job.replay = vf::protocol::EncodeBase64(replay);
    return job;
}

// One score verified as a worker does it: in a child process of its own under the limits
// (VerifyInChild), and the same check in this process, to tell what the child costs.
void VerifyBench(benchmark::State& state, bool inChild) {
    const auto job = JobOf(RecordedRun(vf::CharacterClass::Viking, 41));
    if (job.replay.empty()) {
        state.SkipWithError("the bot's run left no replay");
        return;
    }
    const vf::server::VerifyLimits limits;
    for (auto _ : state) {
        const auto outcome =
            inChild ? vf::server::RunLimited([&] { return vf::server::CheckReplay(job); }, limits)
                    : vf::server::CheckReplay(job);
        if (!outcome.verified) {
            state.SkipWithError(outcome.reason.c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_VerifyScore(benchmark::State& state) {
    VerifyBench(state, false);
}
void BM_VerifyScoreInChild(benchmark::State& state) {
    VerifyBench(state, true);
}
BENCHMARK(BM_VerifyScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyScoreInChild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
