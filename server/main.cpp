// vellumfall-server: the high-score and telemetry server the game posts to, over TLS.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "app/ExitOnError.h"
#include "server/HttpServer.h"
#include "server/PostgresScoreStore.h"
#include "server/ServerSettings.h"
#include "server/SqliteScoreStore.h"
#include "server/WorkerProcesses.h"

namespace {

// LogLine is handed to the worker processes, whose watcher thread logs beside the main thread; the
// lock keeps their lines apart.
std::mutex logMutex;

void LogLine(const std::string& line) {
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "vellumfall-server: %s\n", line.c_str());
}

std::unique_ptr<vf::server::ScoreStore> OpenStore(const vf::server::ServerSettings& settings) {
    if (settings.postgres.empty()) {
        LogLine("storing in " + settings.database);
        return std::make_unique<vf::server::SqliteScoreStore>(settings.database);
    }
    // A plain text search, so the word anywhere in the connection string brings the warning. The
    // string is used as given either way.
    if (settings.postgres.find("password") != std::string::npos) {
        LogLine("warning: a password in --postgres shows in the process list; use PGPASSWORD");
    }
    LogLine("storing in PostgreSQL");
    return std::make_unique<vf::server::PostgresScoreStore>(settings.postgres);
}

// The verification workers' program: the one given, else vellumfall-verifier beside this one.
std::string VerifierProgram(const vf::server::ServerSettings& settings) {
    if (!settings.verifierProgram.empty()) {
        return settings.verifierProgram;
    }
    // The error_code overload reports a failure instead of throwing, and the path then falls back
    // to the current directory. A server at /opt/game/vellumfall-server gives
    // /opt/game/vellumfall-verifier.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::path(".") : self.parent_path()) / "vellumfall-verifier")
        .string();
}

// Workers on the server's own store; on PostgreSQL more may run on other machines.
std::unique_ptr<vf::server::WorkerProcesses> StartVerifiers(
    const vf::server::ServerSettings& settings) {
    if (settings.verifiers == 0) {
        LogLine("no verification workers here: replays wait for workers elsewhere");
        return nullptr;
    }
    // Has a worker ask for SIGTERM when its parent ends, which covers a server that dies without
    // running the WorkerProcesses destructor.
    std::vector<std::string> arguments{"--die-with-parent"};
    if (settings.postgres.empty()) {
        arguments.insert(arguments.end(), {"--database", settings.database});
    } else {
        arguments.insert(arguments.end(), {"--postgres", settings.postgres});
    }
    return std::make_unique<vf::server::WorkerProcesses>(
        VerifierProgram(settings), std::move(arguments), settings.verifiers, LogLine);
}

// Every connection holds a descriptor: take all the system allows, and keep the connection cap
// below it with room for the store's own files.
void FitConnectionsToDescriptors(vf::server::HttpLimits& limits) {
    // Descriptors kept back from connections. With a hard limit of 1024 the soft limit is raised
    // to 1024 and a cap of 5000 connections becomes 1024 - 64 = 960; a cap of 500 stays.
    constexpr rlim_t kSpare = 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return;
    }
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Reads the limit back, since setrlimit may have been refused and the cap must follow what is
    // in force.
    getrlimit(RLIMIT_NOFILE, &files);
    // rlim_t is unsigned: below 64 the subtraction would wrap to a huge number. The cap is left
    // alone at 64 or fewer, as it is when there is no limit.
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur > kSpare &&
        limits.maxConnections > files.rlim_cur - kSpare) {
        limits.maxConnections = static_cast<std::size_t>(files.rlim_cur - kSpare);
        LogLine("at most " + std::to_string(limits.maxConnections) +
                " connections: the system gives this process no more descriptors");
    }
}

// Blocks SIGINT and SIGTERM in every thread started after this, and waits for one.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit the mask of the thread that makes them. A signal blocked everywhere
    // stays pending until sigwait takes it, rather than ending the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that goes away mid-answer must not end the process.
    signal(SIGPIPE, SIG_IGN);
    return signals;
}

int Run(int argc, char** argv) {
    CLI::App app{
        "Vellumfall's score server: high scores, error reports and battle statistics "
        "over HTTPS"};
    vf::server::ServerSettings settings;
    vf::server::AddServerOptions(app, settings);
    CLI11_PARSE(app, argc, argv);

    vf::server::ServiceOptions options;
    options.signingText = vf::server::SigningTextFromEnvironment();
    options.scoreLimit = settings.scoreLimit;
    options.scoreAddressLimit = settings.scoreAddressLimit;
    options.telemetryLimit = settings.telemetryLimit;
    options.telemetryAddressLimit = settings.telemetryAddressLimit;
    options.threads = settings.threads;
    options.allowedOrigins = settings.allowedOrigins;
    options.log = LogLine;
    // Declared before the workers, the service and the server, so it is destroyed after them:
    // locals go in reverse order, and the service is built on this store.
    const auto store = OpenStore(settings);
    const auto counts = store->Counts();
    LogLine(std::to_string(counts.scores) + " scores, " + std::to_string(counts.logs) +
            " error reports, " + std::to_string(counts.runStats) + " battle lines stored; " +
            std::to_string(counts.verified) + " scores verified, " +
            std::to_string(counts.verifyJobs) + " waiting, " +
            std::to_string(counts.refusedReplays) + " replays refused");

    // Has to come before StartVerifiers, which starts the watcher thread: a thread with these
    // signals unblocked could take SIGTERM and end the process without an orderly stop.
    const sigset_t signals = StopSignals();
    if (settings.readyFd >= 0) {
        // The workers started below are not to hold the reader's pipe open.
        fcntl(settings.readyFd, F_SETFD, FD_CLOEXEC);
    }
    const auto verifiers = StartVerifiers(settings);
    vf::server::ScoreService service(*store, options);
    vf::server::HttpServer::Options http;
    http.certificate = settings.certificate;
    http.key = settings.key;
    http.limits = settings.limits;
    // Set after the copy of settings.limits, which would otherwise overwrite it.
    http.limits.maxBodyBytes = vf::server::ScoreService::MaxBodyBytes();
    FitConnectionsToDescriptors(http.limits);
    http.handlerThreads = settings.threads;
    http.log = LogLine;
    // The handler keeps a reference to service, which is declared earlier and so outlives server.
    vf::server::HttpServer server(
        std::move(http), [&service](const auto& request) { return service.Handle(request); });
    const int port = server.Start(settings.host, settings.port);
    LogLine("listening on https://" + settings.host + ":" + std::to_string(port));
    if (settings.readyFd >= 0) {
        // Written only after Start has returned, with the port it returned rather than the one
        // asked for. The newline ends the number, and closing the descriptor lets the reader see
        // end of file.
        const std::string line = std::to_string(port) + "\n";
        if (write(settings.readyFd, line.data(), line.size()) !=
            static_cast<ssize_t>(line.size())) {
            LogLine("cannot report the port on descriptor " + std::to_string(settings.readyFd));
        }
        close(settings.readyFd);
    }
    int received = 0;
    sigwait(&signals, &received);
    LogLine("stopping");
    // The server stops first; the worker processes are stopped when verifiers is destroyed on
    // return.
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-server", [&] { return Run(argc, argv); });
}
