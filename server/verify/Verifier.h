#pragma once
#include <functional>
#include <string>

#include "server/RateLimiter.h"
#include "server/ScoreStore.h"
#include "server/verify/LimitedRun.h"

namespace vf::server {

struct VerifierOptions {
    VerifyLimits limits;
    // How long a taken job is this worker's alone; a worker that died before finishing it
    // lets another take it once this runs out. Well past the limits of one replay.
    double leaseSeconds = 120;
    // Times a job may be taken before it is refused without being played again: a replay that
    // keeps killing its worker is one to look at.
    int maxAttempts = 3;
    // Seconds on the clock every worker shares.
    RateLimiter::Clock clock = WallSeconds;
    // Plays one job's replay; by default in a child process under the limits.
    std::function<JobOutcome(const VerifyJob&)> check;
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

// A verification worker: takes the jobs from the score database one at a time, plays each
// replay and marks its score verified or keeps the reason it is not. Any number of workers, on
// any number of machines, may share one database.
class Verifier {
  public:
    Verifier(ScoreStore& store, VerifierOptions options);

    // Takes one job and finishes it; false when none was waiting.
    bool VerifyOne();
    // Verifies until no job is waiting; how many were taken.
    int Drain();

  private:
    ScoreStore& store;
    VerifierOptions options;
};

}  // namespace vf::server
