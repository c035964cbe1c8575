/*
 * Takes jobs from the store under a lease, has each one checked and hands the outcome back, while
 * an exception from the check or the store passes on to the caller.
 */
#include "server/verify/Verifier.h"

#include "server/verify/ReplayCheck.h"

namespace vf::server {

Verifier::Verifier(ScoreStore& store, VerifierOptions options)
    : store(store), options(std::move(options)) {
    // The parameter options has been moved from by now, so the member must be named through this.
    if (!this->options.check) {
        this->options.check = [limits = this->options.limits](const VerifyJob& job) {
            return RunLimited([&job] { return CheckReplay(job); }, limits);
        };
    }
}

bool Verifier::VerifyOne() {
    const auto job = store.TakeJob(options.clock(), options.leaseSeconds);
    if (!job) {
        return false;
    }
    // With maxAttempts at 3, a job on attempt 3 is still played and one on attempt 4 is refused
    // unplayed.
    const JobOutcome outcome =
        job->attempt > options.maxAttempts
            ? JobOutcome{false, "its worker stopped " + std::to_string(options.maxAttempts) +
                                    " times before finishing it"}
            : options.check(*job);
    const std::string score = "score " + std::to_string(job->scoreId);
    if (!store.FinishJob(*job, outcome)) {
        options.log(score + ": taken again by another worker before this one finished");
    } else if (outcome.verified) {
        options.log(score + " verified");
    } else {
        options.log(score + " not verified: " + outcome.reason);
    }
    return true;
}

int Verifier::Drain() {
    int taken = 0;
    while (VerifyOne()) {
        ++taken;
    }
    return taken;
}

}  // namespace vf::server
