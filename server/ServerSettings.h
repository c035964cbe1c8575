#pragma once
#include <string>
#include <vector>

#include "server/HttpLimits.h"
#include "server/ScoreService.h"

namespace CLI {
class App;
}

namespace vf::server {

// Where and how the server runs. The secrets are not here: they come from the environment.
struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 5001;
    // The embedded store's file, used unless a PostgreSQL connection is given.
    std::string database = "vellumfall-scores.db";
    // A libpq connection string ("host=... dbname=... user=..."); the password belongs in
    // PGPASSWORD, not here.
    std::string postgres;
    std::string certificate;
    std::string key;
    int threads = kDefaultThreads;
    RateLimit scoreLimit = kDefaultScoreLimit;
    RateLimit scoreAddressLimit = kDefaultScoreAddressLimit;
    RateLimit telemetryLimit = kDefaultTelemetryLimit;
    RateLimit telemetryAddressLimit = kDefaultTelemetryAddressLimit;
    // Connections and what each may take; the body limit follows the forms.
    HttpLimits limits;
    // Verification workers started and kept running beside the server (0: they run elsewhere),
    // and their program (empty: vellumfall-verifier beside the server's own).
    int verifiers = 1;
    // A descriptor the server writes its port to (a line) once it listens, then closes; for
    // whoever started it, to wait on. -1: none.
    int readyFd = -1;
    std::string verifierProgram;
    // Origins of web pages elsewhere that may read the answers, e.g. "https://play.example.org".
    std::vector<std::string> allowedOrigins;
};

// The environment variable that holds the signing text.
inline constexpr const char* kSigningTextVariable = "VELLUMFALL_SIGNING_TEXT";

// Adds one flag per setting, each with its help text and default.
void AddServerOptions(CLI::App& app, ServerSettings& settings);

// The signing text from the environment; throws when it is unset or empty.
std::string SigningTextFromEnvironment();

}  // namespace vf::server
