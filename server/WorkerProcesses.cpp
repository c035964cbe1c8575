/*
 * Spawns the workers, then has one thread poll them about once a second and replace those that
 * ended. The list of process ids passes from the constructor to that thread and, once it is
 * joined, to the destructor, so those two use it without the lock. An id of 0 marks a slot with no
 * process, which the next poll tries to fill.
 */
#include "server/WorkerProcesses.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace vf::server {

namespace {

constexpr std::chrono::seconds kRestartAfter{1};

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

WorkerProcesses::WorkerProcesses(std::string program, std::vector<std::string> arguments, int count,
                                 std::function<void(const std::string&)> log)
    : program(std::move(program)), arguments(std::move(arguments)), log(std::move(log)) {
    for (int i = 0; i < count; ++i) {
        workers.push_back(Start());
    }
    watcher = std::thread([this] { Watch(); });
}

WorkerProcesses::~WorkerProcesses() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    watcher.join();
    // Two passes: all running workers are told to stop before the first is waited for, so they
    // wind down side by side. The wait also reaps them.
    for (const pid_t pid : workers) {
        if (pid > 0) {
            kill(pid, SIGTERM);
        }
    }
    for (const pid_t pid : workers) {
        if (pid > 0) {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
}

pid_t WorkerProcesses::Start() {
    std::vector<char*> argv;
    // argv borrows the strings' own buffers, so program and arguments must stay unchanged until
    // posix_spawn returns; the null ends the list.
    argv.push_back(program.data());
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The server blocks its stop signals and ignores SIGPIPE; a worker starts with neither.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself rather than setting errno. The 0 returned here
    // makes Watch try again at its next pass.
    if (failed != 0) {
        log("cannot start " + program + ": " + std::strerror(failed));
        return 0;
    }
    log("started verification worker " + std::to_string(pid));
    return pid;
}

void WorkerProcesses::Watch() {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, kRestartAfter, [this] { return stopping; })) {
        for (pid_t& pid : workers) {
            int status = 0;
            // WNOHANG makes waitpid return 0 while the child still runs, so a live worker does not
            // hold up the loop.
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                log("verification worker " + std::to_string(pid) + " " + HowItEnded(status) +
                    "; starting another");
                pid = 0;
            }
            if (pid == 0) {
                pid = Start();
            }
        }
    }
}

}  // namespace vf::server
