/*
 * Forks a child for each check and carries its verdict back through a pipe. The child lowers its
 * own limits, runs the check, writes one answer and exits; the parent reads until end of file or
 * the deadline, kills a late child, reaps it and turns exit status and text into an outcome. A
 * time-out is judged first, then death by signal, then the text, so an answer from a child that
 * was killed does not count.
 */
#include "server/verify/LimitedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>

namespace vf::server {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The answer travels as one byte, 'V' verified or 'R' refused, then the reason.
void Answer(int fd, const JobOutcome& outcome) {
    const std::string text = (outcome.verified ? "V" : "R") + outcome.reason;
    std::size_t sent = 0;
    // write may take only part of the text or be interrupted, so the loop goes on from what was
    // sent. Other errors end it, and the parent judges what arrived.
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void RunChild(int fd, const std::function<JobOutcome()>& check,
                           const VerifyLimits& limits) {
    const rlim_t cpu = static_cast<rlim_t>(limits.cpuSeconds);
    // The soft limit sends SIGXCPU, the hard one a second later SIGKILL.
    const rlimit cpuLimit{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &cpuLimit);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (MemoryLimitApplies()) {
        // Past this limit allocations fail, so operator new throws the bad_alloc that is caught
        // below and becomes a refusal.
        const rlimit memory{limits.memoryBytes, limits.memoryBytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    JobOutcome outcome;
    try {
        outcome = check();
    } catch (const std::bad_alloc&) {
        outcome = {false, "the replay ran out of memory"};
    } catch (const std::exception& failure) {
        outcome = {false, std::string("the replay failed: ") + failure.what()};
    }
    Answer(fd, outcome);
    // Nothing of this process's own (its database, its threads' objects) is to be torn down
    // from a copy of it.
    _exit(0);
}

std::string ReadAnswer(int fd, std::chrono::milliseconds wallTime, bool& timedOut) {
    std::string text;
    // A fixed deadline: each turn polls only for the time left, so a child that trickles out
    // bytes, or signals that interrupt poll, cannot stretch it.
    const auto deadline = std::chrono::steady_clock::now() + wallTime;
    char buffer[512];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return text;
        }
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            timedOut = ready == 0;
            return text;
        }
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // 0 is end of file: the write end is closed, normally because the child has exited.
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

bool MemoryLimitApplies() {
    return !kSanitized;
}

JobOutcome RunLimited(const std::function<JobOutcome()>& check, const VerifyLimits& limits) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for a replay's process");
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        throw std::runtime_error("no process for a replay");
    }
    if (child == 0) {
        close(fds[0]);
        RunChild(fds[1], check, limits);
    }
    // The parent must drop its copy of the write end, or read would not see end of file after the
    // child exits and the check would last until the deadline.
    close(fds[1]);
    bool timedOut = false;
    const std::string answer = ReadAnswer(fds[0], limits.wallTime, timedOut);
    close(fds[0]);
    // Killed before the wait below, which would otherwise block for as long as the child runs.
    if (timedOut) {
        kill(child, SIGKILL);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        return {false, "the replay took longer than " +
                           std::to_string(limits.wallTime.count() / 1000) + " s"};
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        // The parent's own SIGKILL is dealt with above under timedOut, so one seen here is put
        // down to the hard processor limit.
        if (signal == SIGXCPU || signal == SIGKILL) {
            return {false, "the replay ran out of processor time (" +
                               std::to_string(limits.cpuSeconds) + " s)"};
        }
        return {false, "the replay's process crashed (signal " + std::to_string(signal) + ")"};
    }
    if (answer.empty() || (answer[0] != 'V' && answer[0] != 'R')) {
        return {false, "the replay's process answered nothing"};
    }
    // An answer of "Rtoo short" becomes {false, "too short"}; a bare "V" becomes {true, ""}.
    return {answer[0] == 'V', answer.substr(1)};
}

}  // namespace vf::server
