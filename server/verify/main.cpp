// vellumfall-verifier: plays the replays posted with scores and marks the scores verified.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/ExitOnError.h"
#include "server/PostgresScoreStore.h"
#include "server/SqliteScoreStore.h"
#include "server/verify/Verifier.h"

namespace {

// The process id tells apart the lines of several workers, which share the server's stderr when it
// starts them.
void LogLine(const std::string& line) {
    std::fprintf(stderr, "vellumfall-verifier[%d]: %s\n", static_cast<int>(getpid()), line.c_str());
}

int Run(int argc, char** argv) {
    CLI::App app{
        "Plays the replays posted with Vellumfall's high scores and marks each score "
        "verified or keeps why not"};
    std::string database = "vellumfall-scores.db";
    std::string postgres;
    bool drain = false;
    bool dieWithParent = false;
    double idleSeconds = 1;
    int memoryMegabytes = 1024;
    vf::server::VerifierOptions options;
    app.add_option("--database", database, "SQLite file of the embedded store")
        ->capture_default_str();
    app.add_option("--postgres", postgres,
                   "libpq connection string of the shared store (password in PGPASSWORD)");
    app.add_flag("--drain", drain, "verify what is waiting, then exit");
    app.add_flag("--die-with-parent", dieWithParent,
                 "stop when the process that started this one stops (the server's own workers)");
    app.add_option("--idle-seconds", idleSeconds, "how often to look for jobs when none waits")
        ->capture_default_str()
        ->check(CLI::Range(0.01, 3600.0));
    app.add_option("--cpu-seconds", options.limits.cpuSeconds, "processor time of one replay")
        ->capture_default_str()
        ->check(CLI::Range(1, 3600));
    app.add_option("--memory-mb", memoryMegabytes, "address space of one replay's process")
        ->capture_default_str()
        ->check(CLI::Range(16, 1 << 20));
    app.add_option("--lease-seconds", options.leaseSeconds,
                   "how long a taken job is this worker's before another may take it")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 86400.0));
    // Returns from Run on a bad option or --help, and fills the variables bound above, so the
    // values derived from them must come after it.
    CLI11_PARSE(app, argc, argv);
    if (dieWithParent) {
        // The kernel sends SIGTERM when the parent ends; nothing here handles it, so its default
        // action ends this process.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    // Widened before multiplying: 2048 * 1024 * 1024 is already too large for a 32-bit int, and
    // the option allows up to 1048576.
    options.limits.memoryBytes = static_cast<std::size_t>(memoryMegabytes) * 1024 * 1024;
    // Replaces the default wall time so that it follows --cpu-seconds: 10 gives 30 s, 60 gives 180
    // s.
    options.limits.wallTime = std::chrono::seconds(3 * options.limits.cpuSeconds);
    options.log = LogLine;
    std::unique_ptr<vf::server::ScoreStore> store;
    // A --postgres string wins over --database, which has a default and so cannot show by itself
    // which store is meant.
    if (postgres.empty()) {
        store = std::make_unique<vf::server::SqliteScoreStore>(database);
    } else {
        store = std::make_unique<vf::server::PostgresScoreStore>(postgres);
    }
    vf::server::Verifier verifier(*store, options);
    // In this mode an exception from the store is not caught here and leaves Run; the loop below
    // logs it and tries again.
    if (drain) {
        LogLine(std::to_string(verifier.Drain()) + " jobs taken");
        return 0;
    }
    const auto idle = std::chrono::duration<double>(idleSeconds);
    for (;;) {
        try {
            if (verifier.VerifyOne()) {
                // Goes straight to the next job; the pause is reached only when none was waiting
                // or a call failed.
                continue;
            }
        } catch (const std::exception& failure) {
            // The database may be back in a moment; the job, if one was taken, is taken again
            // once its lease runs out.
            LogLine(std::string("cannot reach the store: ") + failure.what());
        }
        std::this_thread::sleep_for(idle);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-verifier", [&] { return Run(argc, argv); });
}
