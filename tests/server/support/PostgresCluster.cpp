/*
 * Runs a private PostgreSQL server for the tests through PostgreSQL's own command line programs,
 * and makes databases on it. Start finds the programs, creates the data folder with initdb and
 * launches the server with pg_ctl; it returns an object only once the server is up, so NewDatabase
 * can count on the port. The destructor stops the server first, and the temporary folder goes
 * after it as a member. The programs' output gathers in one log, which the failure texts name.
 */
#include "server/support/PostgresCluster.h"

#include "server/support/FreePort.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <pqxx/pqxx>
#include <vector>

extern char** environ;

namespace vf::server::testing {

namespace {

constexpr const char* kUser = "vf";

// The newest installed PostgreSQL's programs, or empty.
std::string FindBinaries() {
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::string best;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const auto bin = entry.path() / "bin";
        // Paths are compared as text, so .../16/bin wins over .../15/bin. A missing root only sets
        // the error code and leaves the result empty.
        if (std::filesystem::exists(bin / "initdb") && bin.string() > best) {
            best = bin.string();
        }
    }
    return best;
}

// Runs a program to its end, as "nobody" when we are root, its output appended to a log;
// true when it succeeded.
bool RunProgram(std::vector<std::string> arguments, const std::string& log) {
    if (geteuid() == 0) {
        arguments.insert(arguments.begin(), {"runuser", "-u", "nobody", "--"});
    }
    // argv points into the strings of arguments, which must not change from here until the child
    // is spawned.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    // The child opens the log before it becomes runuser, so under root it is still root that opens
    // it.
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Hands the folder to "nobody" when we are root, so the cluster may write there.
void GiveAway(const std::filesystem::path& folder) {
    if (geteuid() != 0) {
        return;
    }
    // mkdtemp opens the folder to its owner alone, so without the new owner initdb could not write
    // its data there.
    if (const passwd* nobody = getpwnam("nobody")) {
        if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            return;
        }
    }
}

}  // namespace

std::unique_ptr<PostgresCluster> PostgresCluster::Start(std::string& whyNot) {
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster());
    cluster->binaries = FindBinaries();
    if (cluster->binaries.empty()) {
        whyNot = "no PostgreSQL programs under /usr/lib/postgresql";
        return nullptr;
    }
    GiveAway(cluster->folder.path);
    const std::string data = (cluster->folder.path / "data").string();
    const std::string folder = cluster->folder.path.string();
    if (!RunProgram({cluster->binaries + "/initdb", "-D", data, "-A", "trust", "-U", kUser, "-E",
                     "UTF8", "--no-sync"},
                    cluster->Log())) {
        whyNot = "initdb failed (see " + cluster->Log() + ")";
        return nullptr;
    }
    // A few tries, in case another process takes the free port first.
    for (int attempt = 0; attempt < 3 && !cluster->running; ++attempt) {
        // Each try asks for a new port. With -w pg_ctl waits up to 30 seconds for the server to be
        // ready, and -k keeps its socket file in our own folder.
        cluster->port = FreeLoopbackPort();
        cluster->running = RunProgram({cluster->binaries + "/pg_ctl", "-D", data, "-l",
                                       folder + "/log", "-w", "-t", "30", "-o",
                                       "-p " + std::to_string(cluster->port) + " -k " + folder +
                                           " -c listen_addresses=127.0.0.1 -c fsync=off",
                                       "start"},
                                      cluster->Log());
    }
    if (!cluster->running) {
        whyNot = "the PostgreSQL server did not start (see " + cluster->Log() + " and " + folder +
                 "/log)";
        return nullptr;
    }
    return cluster;
}

PostgresCluster::~PostgresCluster() {
    if (running) {
        // An immediate stop skips the orderly shutdown, which is enough for data about to be
        // deleted; -w holds the folder's removal back until the server is gone.
        RunProgram({binaries + "/pg_ctl", "-D", (folder.path / "data").string(), "-m", "immediate",
                    "-w", "stop"},
                   Log());
    }
}

std::string PostgresCluster::Log() const {
    return (folder.path / "programs.log").string();
}

std::string PostgresCluster::NewDatabase() {
    const std::string server =
        "host=127.0.0.1 port=" + std::to_string(port) + " user=" + kUser + " dbname=";
    // The counter grows first, so the names run scores1, scores2 and so on.
    const std::string name = "scores" + std::to_string(++databases);
    pqxx::connection admin(server + "postgres");
    // CREATE DATABASE cannot run inside a transaction block, hence the nontransaction.
    pqxx::nontransaction work(admin);
    work.exec("CREATE DATABASE " + admin.quote_name(name));
    return server + name;
}

}  // namespace vf::server::testing
