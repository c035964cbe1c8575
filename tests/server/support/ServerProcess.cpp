#include "server/support/ServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "server/support/FreePort.h"
#include "server/support/Submissions.h"
#include "server/support/TestCertificate.h"
#include "server/support/TestServer.h"

namespace vf::server::testing {

namespace {

bool Accepts(int port) {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(sock);
    return connected;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program,
                             const std::filesystem::path& folder,
                             const std::vector<std::string>& flags)
    : port_(FreeLoopbackPort()), log_(folder / "server.log") {
    const TestCertificate certificate(folder);
    caFile_ = certificate.certificate;
    std::vector<std::string> arguments{program.string(),
                                       "--port",
                                       std::to_string(port_),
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
    std::vector<std::string> environment{std::string("VELLUMFALL_SIGNING_TEXT=") + kSigningText};
    std::vector<char*> envp;
    for (auto& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // The server goes with this program, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + program.string());
    }
    for (int tries = 0; tries < 1000 && !Accepts(port_); ++tries) {
        if (!Running()) {
            throw std::runtime_error("the server ended at once; see " + log_.string());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ServerProcess::~ServerProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool ServerProcess::Running() const {
    int status = 0;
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
            return std::stoul(line.substr(6)) * 1024;
        }
    }
    return 0;
}

}  // namespace vf::server::testing
