#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

#include "server/Records.h"

namespace vf::server {

// What one replay may take. A whole run replays in about 50 ms, so these only stop a replay
// made to exhaust the worker.
struct VerifyLimits {
    // Processor time; past it the replay's process is stopped by the system.
    int cpuSeconds = 10;
    // Address space of the replay's process (not applied under AddressSanitizer, whose shadow
    // memory alone is larger).
    std::size_t memoryBytes = std::size_t{1024} * 1024 * 1024;
    // Time on the wall clock, for a process that sleeps instead of running.
    std::chrono::milliseconds wallTime{30000};
};

// Whether the memory limit is applied in this build (not under AddressSanitizer).
bool MemoryLimitApplies();

// Runs `check` in a child process of its own under the limits and returns what it answered. A
// child that runs out of time or memory, crashes, or answers nothing is killed and judged
// refused with the reason; this process is never harmed by it.
JobOutcome RunLimited(const std::function<JobOutcome()>& check, const VerifyLimits& limits);

}  // namespace vf::server
