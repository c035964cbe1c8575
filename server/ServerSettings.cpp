/*
 * Turns the command line and the environment into the server's settings. AddServerOptions ties
 * each flag to a field of ServerSettings, so parsing the CLI::App afterwards fills the struct and
 * refuses values outside the given ranges. The signing text takes a separate path through
 * SigningTextFromEnvironment and never enters the struct.
 */
#include "server/ServerSettings.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <stdexcept>

namespace vf::server {

namespace {

// Empty when the text is one origin: a scheme, "://" and a host with an optional port, nothing
// more. A wildcard would let any page read the answers.
std::string OriginProblem(const std::string& origin) {
    const std::string::size_type scheme = origin.find("://");
    const bool known = origin.rfind("https://", 0) == 0 || origin.rfind("http://", 0) == 0;
    // The npos case is handled first because adding 3 to npos would wrap round to a small offset.
    const std::string host = scheme == std::string::npos ? "" : origin.substr(scheme + 3);
    const bool plain = !host.empty() && host.find_first_of("/?#*@ \t") == std::string::npos;
    return known && plain ? "" : "not an origin like https://host[:port]: " + origin;
}

}  // namespace

// The options keep references into `settings`, so it must outlive the parsing of `app`.
// capture_default_str takes the shown default from the field at the time of the call, so the
// fields must hold their defaults already.
void AddServerOptions(CLI::App& app, ServerSettings& settings) {
    app.add_option("--host", settings.host, "address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "port to listen on (0: any free one)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--database", settings.database, "SQLite file of the embedded store")
        ->capture_default_str();
    app.add_option("--postgres", settings.postgres,
                   "libpq connection string; use PostgreSQL instead of the embedded store "
                   "(password from PGPASSWORD)");
    // Both TLS files are mandatory, and a missing one is reported while the flags are parsed,
    // before the server starts.
    app.add_option("--cert", settings.certificate, "TLS certificate chain (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--key", settings.key, "TLS private key (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--threads", settings.threads, "threads the requests are handled on")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--io-threads", settings.limits.ioThreads,
                   "threads that read and write the connections")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--max-connections", settings.limits.maxConnections,
                   "connections open at once, in all")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--max-per-address", settings.limits.maxPerAddress,
                   "connections open at once from one network address")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    // Refuses zero and negative numbers but allows fractions: 0.5 per minute means one request
    // every two minutes.
    const auto positive = CLI::PositiveNumber;
    // The table is gone once this function returns, but its pointers lead to fields of `settings`,
    // and those are what the options refer to. A new limit needs only a row here.
    const struct {
        const char* flag;
        double* value;
        const char* help;
    } limits[] = {
        {"--score-burst", &settings.scoreLimit.burst, "score posts a device may send at once"},
        {"--score-per-minute", &settings.scoreLimit.perMinute,
         "score posts a device may send per minute after its burst"},
        {"--score-address-burst", &settings.scoreAddressLimit.burst,
         "score posts one network address may send at once"},
        {"--score-address-per-minute", &settings.scoreAddressLimit.perMinute,
         "score posts one network address may send per minute after its burst"},
        {"--telemetry-burst", &settings.telemetryLimit.burst,
         "log and statistics posts a device may send at once"},
        {"--telemetry-per-minute", &settings.telemetryLimit.perMinute,
         "log and statistics posts a device may send per minute after its burst"},
        {"--telemetry-address-burst", &settings.telemetryAddressLimit.burst,
         "log and statistics posts one network address may send at once"},
        {"--telemetry-address-per-minute", &settings.telemetryAddressLimit.perMinute,
         "log and statistics posts one network address may send per minute after its burst"},
    };
    for (const auto& limit : limits) {
        app.add_option(limit.flag, *limit.value, limit.help)
            ->check(positive)
            ->capture_default_str();
    }
    app.add_option("--verifiers", settings.verifiers,
                   "verification workers to start beside the server; 0 when they run on "
                   "machines of their own (vellumfall-verifier on the same database)")
        ->check(CLI::Range(0, 256))
        ->capture_default_str();
    app.add_option("--verifier", settings.verifierProgram,
                   "the verification worker's program (default: vellumfall-verifier beside "
                   "this one)");
    app.add_option("--ready-fd", settings.readyFd,
                   "descriptor to write the port to once listening (then closed), for the "
                   "program that started the server");
    // The validator sees each origin given, so one bad entry stops the parse with the message from
    // OriginProblem.
    app.add_option("--allow-origin", settings.allowedOrigins,
                   "origin of a web page elsewhere that may read the answers, exactly as the "
                   "browser sends it (https://host or https://host:port); may be repeated")
        ->check(CLI::Validator(OriginProblem, "ORIGIN"));
    // The signing text has no flag of its own, so the footer is where the help names its variable.
    app.footer(std::string("Environment: ") + kSigningTextVariable +
               " (required) holds the text requests are signed with; PGPASSWORD the "
               "PostgreSQL password.");
}

std::string SigningTextFromEnvironment() {
    const char* text = std::getenv(kSigningTextVariable);
    // An empty value is refused like a missing one, so the server cannot run with an empty signing
    // text by accident.
    if (text == nullptr || *text == '\0') {
        throw std::runtime_error(std::string(kSigningTextVariable) +
                                 " must hold the text requests are signed with");
    }
    // The conversion to std::string copies the text, so later changes to the environment do not
    // affect the result.
    return text;
}

}  // namespace vf::server
