// The game's save file of a ten-floor run: writing and reading it whole, and each stage alone
// to show where the time goes.
#include <benchmark/benchmark.h>

#include "engine/store/core/FileStore.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"
#include "game/save/SaveSamples.h"
#include "run/save/SaveCodec.h"
#include "run/save/SaveFileStore.h"
#include "run/save/SaveGraphReader.h"
#include "run/save/SaveGraphWriter.h"
#include "support/TestWorld.h"

namespace {

using vf::save::SaveKeys;

// One world with a generated ten-floor run, made on first use.
struct TenFloorRun {
    // The body runs after all members are built, so the world and the builder are ready for it.
    // Each step feeds the next: the generated run is encoded to the sealed bytes, and deciphering
    // those gives the plain stream that the stage benchmarks start from.
    TenFloorRun() {
        testing_support::PlayALittle();
        save = builder.Generate(10);
        sealed = vf::save::EncodeSave(*save, SaveKeys::Defaults());
        plain = cipher.Decrypt(sealed);
    }
    // The static is built by whichever benchmark asks first and then shared by the others, so a
    // filtered run still finds it ready. A benchmark must leave the save and both byte vectors as
    // they are, or the ones after it would measure something else.
    static TenFloorRun& Get() {
        static TenFloorRun run;
        return run;
    }
    // Declared before the builder, which is constructed from this world's engine; members are
    // built in declaration order and destroyed in reverse.
    testing_support::TestWorld env{1'700'000'000'000, 42};
    testing_support::SavedRunBuilder builder{*env.engine};
    std::shared_ptr<vf::SaveGame> save;
    // Takes the same key and IV that EncodeSave is given, which is what lets the constructor turn
    // the sealed bytes back into the plain stream.
    format::DesCbcCipher cipher{SaveKeys::Defaults().key, SaveKeys::Defaults().iv};
    std::vector<std::uint8_t> sealed;
    std::vector<std::uint8_t> plain;
};

void BM_SaveGameEncode(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::save::EncodeSave(*run.save, SaveKeys::Defaults()).data());
    }
    // The size comes from the constructor's encoding of the same save, not from the timed loop.
    state.counters["bytes"] = static_cast<double>(run.sealed.size());
}
BENCHMARK(BM_SaveGameEncode)->Unit(benchmark::kMillisecond);

void BM_SaveGameDecode(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        // The decoded result is a temporary that ends with this statement, so the time includes
        // releasing it as well as building it.
        benchmark::DoNotOptimize(vf::save::DecodeSave(run.sealed, SaveKeys::Defaults()).get());
    }
}
BENCHMARK(BM_SaveGameDecode)->Unit(benchmark::kMillisecond);

// The whole save as the game makes it: encoding, the backup link, the write and its flush.
void BM_SaveGameToFile(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    const vf::save::SaveFileStore store(run.env.engine->Files(), run.env.engine->GetLog(),
                                        SaveKeys::Defaults());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Write(*run.save, nullptr));
    }
}
BENCHMARK(BM_SaveGameToFile)->Unit(benchmark::kMillisecond);

void BM_SaveGameFromFile(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    const vf::save::SaveFileStore store(run.env.engine->Files(), run.env.engine->GetLog(),
                                        SaveKeys::Defaults());
    // Written once before timing starts, so there is a file to read even when this benchmark runs
    // alone.
    store.Write(*run.save, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Read().save.get());
    }
}
BENCHMARK(BM_SaveGameFromFile)->Unit(benchmark::kMillisecond);

// The stages one by one: records to graph, graph to stream, cipher; and back.
void BM_SaveStageRecordsToGraph(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::save::SaveGraphWriter::Write(*run.save).Size());
    }
}
BENCHMARK(BM_SaveStageRecordsToGraph)->Unit(benchmark::kMillisecond);

void BM_SaveStageGraphToStream(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    // Built outside the loop, so that only the graph's conversion to the stream is timed.
    const auto graph = vf::save::SaveGraphWriter::Write(*run.save);
    for (auto _ : state) {
        benchmark::DoNotOptimize(format::NrbfWriter::Write(graph).data());
    }
}
BENCHMARK(BM_SaveStageGraphToStream)->Unit(benchmark::kMillisecond);

void BM_SaveStageEncipher(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        // Enciphers the stream recovered from the sealed save, so the cipher works on a real
        // save's length without the cost of the stages before it.
        benchmark::DoNotOptimize(run.cipher.Encrypt(run.plain).data());
    }
}
BENCHMARK(BM_SaveStageEncipher)->Unit(benchmark::kMillisecond);

void BM_LoadStageDecipher(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.cipher.Decrypt(run.sealed).data());
    }
}
BENCHMARK(BM_LoadStageDecipher)->Unit(benchmark::kMillisecond);

void BM_LoadStageStreamToGraph(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(format::NrbfReader::Read(run.plain).Size());
    }
}
BENCHMARK(BM_LoadStageStreamToGraph)->Unit(benchmark::kMillisecond);

void BM_LoadStageGraphToRecords(benchmark::State& state) {
    auto& run = TenFloorRun::Get();
    // Parsed once outside the loop, which leaves only the step from graph to records in the
    // timing.
    const auto graph = format::NrbfReader::Read(run.plain);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::save::SaveGraphReader::Read(graph).get());
    }
}
BENCHMARK(BM_LoadStageGraphToRecords)->Unit(benchmark::kMillisecond);

}  // namespace
