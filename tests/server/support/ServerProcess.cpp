/*
 * Starts the server program as a child process and gives the tests its port, memory use and state.
 * The constructor writes a certificate, prepares arguments and environment, forks, and blocks
 * until the child reports its port through a pipe; after that Client can connect. The pid it keeps
 * is what ResidentBytes, Running and the destructor work on.
 */
#include "server/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "server/support/Submissions.h"
#include "server/support/TestCertificate.h"
#include "server/support/TestServer.h"

namespace vf::server::testing {

namespace {

// The first line written to the descriptor, or what came before its writer closed it (or died).
std::string ReadLine(int fd) {
    std::string text;
    char buffer[64];
    while (text.find('\n') == std::string::npos) {
        // One read may bring part of the line or more than the line; the caller's atoi stops at
        // the newline.
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program,
                             const std::filesystem::path& folder,
                             const std::vector<std::string>& flags)
    : log_(folder / "server.log") {
    const TestCertificate certificate(folder);
    caFile_ = certificate.certificate;
    // The server reports its port on this pipe once it listens: port 0 lets the system choose
    // a free one, and the wait is for the server, not for a time.
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the server's port");
    }
    const int readyFd = 3;
    std::vector<std::string> arguments{program.string(),
                                       "--port",
                                       "0",
                                       "--ready-fd",
                                       std::to_string(readyFd),
                                       "--cert",
                                       certificate.certificate.string(),
                                       "--key",
                                       certificate.key.string(),
                                       "--database",
                                       (folder / "scores.db").string()};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The child gets this one variable and nothing of the test's own environment. The text is the
    // one SignedBy uses by default, so the signatures match.
    std::vector<std::string> environment{std::string("VELLUMFALL_SIGNING_TEXT=") + kSigningText};
    std::vector<char*> envp;
    for (auto& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    // The argument and environment arrays are built before the fork, so the child has nothing to
    // allocate before execve.
    pid_ = fork();
    if (pid_ == 0) {
        // The server goes with this program, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // dup2 clears close-on-exec on the copy only.
        dup2(ready[1], readyFd);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve failed; _exit leaves the exit handlers and buffers copied from
        // the parent alone.
        _exit(127);
    }
    // With this end still open here, ReadLine would never see the end of the pipe if the child
    // died.
    close(ready[1]);
    if (pid_ < 0) {
        close(ready[0]);
        throw std::runtime_error("cannot start " + program.string());
    }
    const std::string reported = ReadLine(ready[0]);
    close(ready[0]);
    // "41873\n" gives 41873; an empty report gives 0 and counts as a failed start.
    port_ = std::atoi(reported.c_str());
    if (port_ <= 0) {
        throw std::runtime_error("the server ended before it listened; see " + log_.string());
    }
}

ServerProcess::~ServerProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool ServerProcess::Running() const {
    int status = 0;
    // 0 means the child has not ended. Once it has, this call reaps it and later calls get -1, so
    // the answer stays false.
    return waitpid(pid_, &status, WNOHANG) == 0;
}

std::unique_ptr<httplib::Client> ServerProcess::Client() const {
    return LoopbackClient(port_, caFile_);
}

std::size_t ServerProcess::ResidentBytes() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // "VmRSS: 5120 kB" gives 5120 * 1024 = 5242880. An ended process has no such line,
            // which leads to the 0 below.
            return std::stoul(line.substr(6)) * 1024;
        }
    }
    return 0;
}

}  // namespace vf::server::testing
