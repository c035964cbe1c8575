// vellumfall-server: the high-score and telemetry server the game posts to, over TLS.
#include <httplib.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "app/ExitOnError.h"
#include "server/Listener.h"
#include "server/PostgresScoreStore.h"
#include "server/ServerSettings.h"
#include "server/SqliteScoreStore.h"

namespace {

// Held for each whole line, since request threads, the signal thread and the main thread all log.
std::mutex logMutex;
// Set by the signal thread and read by Serve, to tell a requested stop from a failed listener.
std::atomic<bool> stopping{false};

void LogLine(const std::string& line) {
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "vellumfall-server: %s\n", line.c_str());
}

// An empty postgres setting selects the SQLite file; anything else is passed on as the PostgreSQL
// connection text.
std::unique_ptr<vf::server::ScoreStore> OpenStore(const vf::server::ServerSettings& settings) {
    if (settings.postgres.empty()) {
        LogLine("storing in " + settings.database);
        return std::make_unique<vf::server::SqliteScoreStore>(settings.database);
    }
    // Looks for the word anywhere in the setting and only warns; the connection is still tried.
    if (settings.postgres.find("password") != std::string::npos) {
        LogLine("warning: a password in --postgres shows in the process list; use PGPASSWORD");
    }
    LogLine("storing in PostgreSQL");
    return std::make_unique<vf::server::PostgresScoreStore>(settings.postgres);
}

// Stops the server on SIGINT or SIGTERM; the signals are blocked in every thread and taken
// here, so stopping runs as ordinary code.
std::thread StopOnSignal(httplib::Server& server) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before listening starts the workers.
    // sigwait also needs the signals blocked, or their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // Set before stop(), because stop() lets listen_after_bind return and Serve then reads the
        // flag.
        stopping = true;
        LogLine("stopping");
        server.stop();
    });
}

// Listens until SIGINT or SIGTERM.
void Serve(httplib::Server& server, const vf::server::ServerSettings& settings) {
    // Binding comes before the signal thread starts: throwing while a std::thread is still
    // joinable would terminate the program.
    if (vf::server::BindWithDeepQueue(server, settings.host, settings.port) < 0) {
        throw std::runtime_error("cannot listen on " + settings.host + ":" +
                                 std::to_string(settings.port));
    }
    std::thread stopper = StopOnSignal(server);
    LogLine("listening on https://" + settings.host + ":" + std::to_string(settings.port));
    server.listen_after_bind();
    // Stopped without a signal (the socket failed): wake the signal thread so it can end.
    if (!stopping) {
        // SIGTERM is blocked, so it does not end the process but waits for sigwait. The signal
        // thread then finishes and the join below returns.
        kill(getpid(), SIGTERM);
    }
    stopper.join();
}

int Run(int argc, char** argv) {
    CLI::App app{
        "Vellumfall's score server: high scores, error reports and battle statistics "
        "over HTTPS"};
    vf::server::ServerSettings settings;
    vf::server::AddServerOptions(app, settings);
    // Returns from Run on a parse error or a help request, before a store is opened or a port
    // bound.
    CLI11_PARSE(app, argc, argv);

    vf::server::ServiceOptions options;
    options.signingText = vf::server::SigningTextFromEnvironment();
    options.scoreLimit = settings.scoreLimit;
    options.telemetryLimit = settings.telemetryLimit;
    options.threads = settings.threads;
    options.allowedOrigins = settings.allowedOrigins;
    options.log = LogLine;
    const auto store = OpenStore(settings);
    const auto counts = store->Counts();
    LogLine(std::to_string(counts.scores) + " scores, " + std::to_string(counts.logs) +
            " error reports, " + std::to_string(counts.runStats) + " battle lines stored");

    httplib::SSLServer server(settings.certificate.c_str(), settings.key.c_str());
    // The constructor does not throw on an unusable certificate or key, so this is where such a
    // failure shows.
    if (!server.is_valid()) {
        throw std::runtime_error("cannot use the certificate " + settings.certificate +
                                 " with the key " + settings.key);
    }
    // The options are moved from and must not be read after this. The store and the service are
    // locals of Run, so they outlive the Serve call below.
    vf::server::ScoreService service(*store, std::move(options));
    service.Mount(server);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        LogLine(request.remote_addr + " " + request.method + " " + request.path + " " +
                std::to_string(response.status));
    });
    Serve(server, settings);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-server", [&] { return Run(argc, argv); });
}
