// vellumfall-attack: starts a vellumfall-server of its own and attacks it over loopback, the
// way a hostile client would, while a probe asks for a score list at a steady pace; then puts
// it under the load of many honest clients. Prints what the probe got and what the server's
// memory did, and exits 1 when a goal is missed. `--brief` runs every attack for a moment
// only: the test suite's version.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "app/ExitOnError.h"
#include "bench/attack/Attackers.h"
#include "engine/net/FormEncoding.h"
#include "protocol/RequestSignature.h"
#include "server/SqliteScoreStore.h"
#include "server/support/RawClient.h"
#include "server/support/ServerProcess.h"
#include "server/support/Submissions.h"
#include "server/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vf::server::testing::RawClient;

constexpr std::size_t kMegabyte = 1024 * 1024;
// The goals: each probe answered within a second, 99 of 100 of them; the memory below 200 MB
// during an attack and back within 20 MB of the start after it; honest posts answered within
// 100 ms, 99 of 100 of them. The brief run in the test suite shares a possibly small, busy
// machine with other tests, so it holds the server to answering at all (within a few seconds)
// and storing exactly once; the time goals are the full run's.
constexpr double kAnsweredGoal = 0.99;
constexpr std::size_t kPeakGoal = 200 * kMegabyte;
constexpr std::size_t kReturnGoal = 20 * kMegabyte;

struct Plan {
    int idleConnections = 1000;
    int slowSockets = 200;
    std::chrono::milliseconds byteInterval = 1000ms;
    std::chrono::milliseconds idleTime = 30s;
    std::chrono::milliseconds slowTime = 60s;
    std::chrono::milliseconds floodTime = 20s;
    std::chrono::milliseconds chunkedTime = 60s;
    std::uint64_t chunkedBytes = 1024ull * kMegabyte;
    std::chrono::milliseconds allTime = 60s;
    std::chrono::milliseconds probeInterval = 500ms;
    std::chrono::milliseconds settleTime = 30s;
    int loadClients = 200;
    int loadPosts = 50;
    std::chrono::milliseconds probeGoal = 1000ms;
    double loadP99GoalMs = 100;
};

Plan BriefPlan() {
    Plan plan;
    plan.idleConnections = 200;
    plan.slowSockets = 40;
    plan.byteInterval = 50ms;
    plan.idleTime = plan.slowTime = plan.floodTime = plan.chunkedTime = plan.allTime = 1500ms;
    plan.chunkedBytes = 64 * kMegabyte;
    plan.probeInterval = 100ms;
    plan.settleTime = 10s;
    plan.loadClients = 20;
    plan.loadPosts = 10;
    plan.probeGoal = 5000ms;
    plan.loadP99GoalMs = 5000;
    return plan;
}

// What the probe saw and the memory did during one attack.
struct Outcome {
    std::string attack;
    int probes = 0;
    int answeredInTime = 0;
    double slowestMs = 0;
    std::size_t startBytes = 0;
    std::size_t peakBytes = 0;
    std::size_t afterBytes = 0;
    std::string note;

    bool Met() const {
        return probes > 0 && answeredInTime >= kAnsweredGoal * probes && peakBytes < kPeakGoal &&
               afterBytes <= startBytes + kReturnGoal;
    }
};

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// One list request on a fresh connection, as a player opening the high scores; its time, or
// nothing when it was not answered with 200 within the client's ten seconds.
std::optional<Clock::duration> Probe(int port) {
    const auto start = Clock::now();
    try {
        RawClient client(port);
        if (!client.Handshake() ||
            !client.Send("GET /vellumfall/v4/highscores?characterClass=1 HTTP/1.1\r\n"
                         "Host: localhost\r\n\r\n") ||
            client.Status(10s) != 200) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return Clock::now() - start;
}

Outcome RunAttack(
    const std::string& name, const vf::server::testing::ServerProcess& server, const Plan& plan,
    std::chrono::milliseconds duration,
    const std::vector<std::function<std::string(const vf::attack::Target&)>>& attackers) {
    Outcome outcome;
    outcome.attack = name;
    outcome.startBytes = outcome.peakBytes = server.ResidentBytes();
    std::atomic<bool> stop{false};
    const vf::attack::Target target{server.Port(), &stop};
    std::mutex notesMutex;
    std::vector<std::thread> threads;
    for (const auto& attacker : attackers) {
        threads.emplace_back([&, attacker] {
            const std::string note = attacker(target);
            std::lock_guard lock(notesMutex);
            outcome.note += note;
        });
    }
    const auto until = Clock::now() + duration;
    std::vector<std::thread> probes;
    std::mutex probeMutex;
    while (Clock::now() < until) {
        const auto tick = Clock::now() + plan.probeInterval;
        probes.emplace_back([&] {
            const auto took = Probe(server.Port());
            std::lock_guard lock(probeMutex);
            ++outcome.probes;
            if (took) {
                outcome.slowestMs = std::max(outcome.slowestMs, Milliseconds(*took));
                outcome.answeredInTime += *took <= plan.probeGoal ? 1 : 0;
            } else {
                outcome.slowestMs = std::max(outcome.slowestMs, 10000.0);
            }
        });
        while (Clock::now() < tick) {
            outcome.peakBytes = std::max(outcome.peakBytes, server.ResidentBytes());
            std::this_thread::sleep_for(20ms);
        }
    }
    stop = true;
    for (auto& thread : threads) {
        thread.join();
    }
    for (auto& probe : probes) {
        probe.join();
    }
    const auto settled = Clock::now() + plan.settleTime;
    do {
        std::this_thread::sleep_for(100ms);
        outcome.afterBytes = server.ResidentBytes();
    } while (outcome.afterBytes > outcome.startBytes + kReturnGoal && Clock::now() < settled);
    return outcome;
}

struct LoadOutcome {
    int posts = 0;
    int accepted = 0;
    std::size_t stored = 0;
    std::size_t distinct = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double setUpMedianMs = 0;
    double setUpSlowestMs = 0;
    double p99GoalMs = 0;

    bool Met() const {
        return accepted == posts && stored == static_cast<std::size_t>(posts) &&
               distinct == stored && p99Ms < p99GoalMs;
    }
};

std::string Hex8(unsigned value) {
    char text[9];
    std::snprintf(text, sizeof(text), "%08x", value);
    return text;
}

// Honest clients, each on its own address and its own kept-alive connection, posting one run
// after another.
LoadOutcome RunLoad(const vf::server::testing::ServerProcess& server,
                    const std::filesystem::path& database, const Plan& plan) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(plan.loadClients));
    // A connection's set-up (TCP and TLS) is counted apart from the posts it carries.
    std::vector<std::vector<double>> setUps(latencies.size());
    std::vector<int> accepted(latencies.size(), 0);
    std::vector<std::thread> clients;
    for (int c = 0; c < plan.loadClients; ++c) {
        clients.emplace_back([&, c] {
            const std::string from = "127.0.1." + std::to_string(1 + c % 250);
            std::unique_ptr<RawClient> connection;
            for (int i = 0; i < plan.loadPosts; ++i) {
                const auto run = vf::server::testing::HonestRun(i % 8, c * 100 + i);
                const auto form = vf::server::testing::ScoreForm(
                    run, "c" + std::to_string(c) + "r" + std::to_string(i),
                    Hex8(0x10000000u + static_cast<unsigned>(c)),
                    Hex8(static_cast<unsigned>(i + 1)));
                engine::FormFields fields(form.begin(), form.end());
                const std::string body = engine::EncodeForm(fields);
                const std::string request =
                    "POST /vellumfall/v4/highscores HTTP/1.1\r\nHost: localhost\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\n" +
                    std::string(vf::protocol::kSignatureHeader) + ": " +
                    vf::protocol::SignValue(std::to_string(run.score),
                                            vf::server::testing::kSigningText) +
                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
                if (!connection) {
                    const auto connecting = Clock::now();
                    connection = std::make_unique<RawClient>(server.Port(), from);
                    connection->Handshake();
                    setUps[static_cast<std::size_t>(c)].push_back(
                        Milliseconds(Clock::now() - connecting));
                }
                const auto start = Clock::now();
                const bool ok = connection->Send(request) && connection->Status(10s) == 200;
                const auto took = Clock::now() - start;
                if (ok) {
                    ++accepted[static_cast<std::size_t>(c)];
                    latencies[static_cast<std::size_t>(c)].push_back(Milliseconds(took));
                } else {
                    connection.reset();
                }
            }
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    LoadOutcome outcome;
    outcome.posts = plan.loadClients * plan.loadPosts;
    outcome.p99GoalMs = plan.loadP99GoalMs;
    std::vector<double> all;
    std::vector<double> connections;
    for (std::size_t c = 0; c < latencies.size(); ++c) {
        outcome.accepted += accepted[c];
        all.insert(all.end(), latencies[c].begin(), latencies[c].end());
        connections.insert(connections.end(), setUps[c].begin(), setUps[c].end());
    }
    std::sort(connections.begin(), connections.end());
    if (!connections.empty()) {
        outcome.setUpMedianMs = connections[connections.size() / 2];
        outcome.setUpSlowestMs = connections.back();
    }
    std::sort(all.begin(), all.end());
    if (!all.empty()) {
        outcome.medianMs = all[all.size() / 2];
        outcome.p99Ms = all[static_cast<std::size_t>(0.99 * static_cast<double>(all.size() - 1))];
    }
    vf::server::SqliteScoreStore store(database.string());
    const auto rows = store.TopScores(std::nullopt, outcome.posts * 2);
    std::set<std::string> names;
    for (const auto& row : rows) {
        names.insert(row.name);
    }
    outcome.stored = rows.size();
    outcome.distinct = names.size();
    return outcome;
}

void RaiseDescriptorLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int Run(int argc, char** argv) {
    CLI::App app{"Attacks a vellumfall-server of its own over loopback and measures how it holds"};
    std::string program;
    bool brief = false;
    bool loadOnly = false;
    app.add_option("--server", program, "the vellumfall-server program")->required();
    app.add_flag("--brief", brief, "every attack for a moment only, for the test suite");
    app.add_flag("--load-only", loadOnly, "only the honest clients' load, no attack");
    CLI11_PARSE(app, argc, argv);
    const Plan plan = brief ? BriefPlan() : Plan{};
    RaiseDescriptorLimit();
    vf::server::testing::TempDir folder;
    // Honest load must not meet the rate limits: every client here is one machine.
    const vf::server::testing::ServerProcess server(
        program, folder.path,
        {"--score-burst", "1000000", "--score-per-minute", "1000000", "--score-address-burst",
         "1000000", "--score-address-per-minute", "1000000"});
    using Attacker = std::function<std::string(const vf::attack::Target&)>;
    const Attacker idle = [&](const auto& target) {
        vf::attack::IdleConnections(target, plan.idleConnections);
        return std::string();
    };
    const Attacker slowHeaders = [&](const auto& target) {
        vf::attack::SlowHeaders(target, plan.slowSockets, plan.byteInterval);
        return std::string();
    };
    const Attacker slowHellos = [&](const auto& target) {
        vf::attack::SlowHellos(target, plan.slowSockets, plan.byteInterval);
        return std::string();
    };
    const Attacker flood = [](const auto& target) {
        return std::to_string(vf::attack::HeaderFlood(target)) + " header fields sent; ";
    };
    const Attacker chunked = [&](const auto& target) {
        return std::to_string(vf::attack::ChunkedPost(target, plan.chunkedBytes) / kMegabyte) +
               " MB posted; ";
    };
    const std::string slow = std::to_string(plan.slowSockets) + " sockets, a byte per " +
                             std::to_string(plan.byteInterval.count()) + " ms";
    std::vector<Outcome> outcomes;
    if (!loadOnly) {
        outcomes.push_back(RunAttack(std::to_string(plan.idleConnections) + " idle connections",
                                     server, plan, plan.idleTime, {idle}));
        outcomes.push_back(
            RunAttack("slow headers, " + slow, server, plan, plan.slowTime, {slowHeaders}));
        outcomes.push_back(
            RunAttack("slow TLS hellos, " + slow, server, plan, plan.slowTime, {slowHellos}));
        outcomes.push_back(RunAttack("header flood", server, plan, plan.floodTime, {flood}));
        outcomes.push_back(
            RunAttack(std::to_string(plan.chunkedBytes / kMegabyte) + " MB chunked post", server,
                      plan, plan.chunkedTime, {chunked}));
        outcomes.push_back(RunAttack("all five at once", server, plan, plan.allTime,
                                     {idle, slowHeaders, slowHellos, flood, chunked}));
    }
    bool met = server.Running();
    std::printf("%-44s %9s %9s %8s %8s %8s\n", "attack", "answered", "slowest", "start", "peak",
                "after");
    for (const auto& o : outcomes) {
        std::printf("%-44s %4d/%-4d %7.0fms %6zuMB %6zuMB %6zuMB %s %s\n", o.attack.c_str(),
                    o.answeredInTime, o.probes, o.slowestMs, o.startBytes / kMegabyte,
                    o.peakBytes / kMegabyte, o.afterBytes / kMegabyte, o.Met() ? "ok" : "MISSED",
                    o.note.c_str());
        met = met && o.Met();
    }
    const LoadOutcome load = RunLoad(server, folder.path / "scores.db", plan);
    std::printf(
        "%d clients x %d posts: %d accepted, %zu stored, %zu distinct, median %.1f ms, "
        "p99 %.1f ms %s; their connections set up in %.1f ms (median), %.1f ms (slowest)\n",
        plan.loadClients, plan.loadPosts, load.accepted, load.stored, load.distinct, load.medianMs,
        load.p99Ms, load.Met() ? "ok" : "MISSED", load.setUpMedianMs, load.setUpSlowestMs);
    met = met && load.Met() && server.Running();
    if (!met) {
        std::printf("goals missed; the server's log is %s\n", server.LogFile().c_str());
    }
    return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-attack", [&] { return Run(argc, argv); });
}
