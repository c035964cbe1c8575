// The score server under load over loopback TLS: 50 clients post 2,000 honest scores at once.
// Every one must be stored exactly once; the counters give the median and 99th-percentile
// latency of a post, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "server/SqliteScoreStore.h"
#include "server/support/Submissions.h"
#include "server/support/TestServer.h"

namespace {

using namespace vf::server;

// With 40 posts each, the 50 clients make the 2,000 posts that the final check expects.
constexpr int kClients = 50;
constexpr int kPostsPerClient = 40;

// Eight zero-padded hex digits and the terminator fill the nine chars exactly: 255 gives 000000ff,
// and a negative value wraps to its unsigned form, so -1 gives ffffffff.
std::string Hex8(int value) {
    char text[9];
    std::snprintf(text, sizeof(text), "%08x", static_cast<unsigned>(value));
    return text;
}

// One client's posts, each on its own run; the latency of every post that was stored.
std::vector<double> PostScores(const testing::TestServer& server, int clientIndex, int& failures) {
    auto client = server.Client();
    client->set_keep_alive(true);
    std::vector<double> latencies;
    for (int i = 0; i < kPostsPerClient; ++i) {
        // The factor of 100 keeps the second argument distinct across clients as long as each
        // posts at most 100 times: client 0 uses 0 to 39, client 1 uses 100 to 139.
        const auto run = testing::HonestRun(i % 8, clientIndex * 100 + i);
        const auto form =
            testing::ScoreForm(run, "c" + std::to_string(clientIndex) + "r" + std::to_string(i),
                               Hex8(clientIndex), Hex8(i + 1));
        // The clock starts once the run and the form are built, so the latency covers the post
        // alone.
        const auto start = std::chrono::steady_clock::now();
        const auto result = testing::PostScore(*client, form);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        // The result is tested before its status because a failed request carries no response. A
        // failed post adds no latency, so the total falls short and the caller's check notices.
        if (result && result->status == 200) {
            latencies.push_back(took.count());
        } else {
            ++failures;
        }
    }
    return latencies;
}

// Sorts its own copy, so the caller's order stays. The index is rounded down: for 2,000 values,
// 0.5 picks index 999 and 0.99 picks index 1979.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values.empty() ? 0 : values[index];
}

void ServerUnderLoad(benchmark::State& state) {
    for (auto _ : state) {
        // A new folder and database for each iteration keep earlier rows out of the count. The
        // server is declared last and so is destroyed first, before the store it uses.
        testing::TempDir folder;
        SqliteScoreStore store((folder.path / "scores.db").string());
        ServiceOptions options;
        options.signingText = testing::kSigningText;
        options.scoreLimit = {1000, 1000};
        // Every client posts from the same loopback address.
        options.scoreAddressLimit = {1e6, 1e6};
        testing::TestServer server(store, options);

        // Both vectors get their full size before a thread starts, so nothing reallocates, and
        // each thread writes only to its own slot without a lock.
        std::vector<std::vector<double>> latencies(kClients);
        std::vector<int> failures(kClients, 0);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] { latencies[c] = PostScores(server, c, failures[c]); });
        }
        for (auto& client : clients) {
            client.join();
        }

        std::vector<double> all;
        for (const auto& some : latencies) {
            all.insert(all.end(), some.begin(), some.end());
        }
        // The limit is twice the expected count, 4,000 rows, so posts stored twice show up as
        // extra rows instead of being cut off.
        const auto rows = store.TopScores(std::nullopt, kClients * kPostsPerClient * 2);
        std::set<std::string> names;
        for (const auto& row : rows) {
            names.insert(row.name);
        }
        const auto expected = static_cast<std::size_t>(kClients * kPostsPerClient);
        // The three counts cover different failures: posts not answered with 200, too few or too
        // many rows, and a lost post hidden by a duplicate of another, which only the distinct
        // names reveal.
        if (all.size() != expected || rows.size() != expected || names.size() != expected) {
            state.SkipWithError("not every post was stored exactly once");
            return;
        }
        state.counters["median_ms"] = Percentile(all, 0.5);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["posts"] = static_cast<double>(all.size());
    }
}
// One iteration already makes all the posts. Real time is used because the work happens in other
// threads, which the benchmark thread's CPU time would miss.
BENCHMARK(ServerUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
