#pragma once
#include "server/Records.h"

namespace vf::server {

// Plays a job's replay headless and judges it against the score it came with: verified only
// when the replay is of the posted class, portrait and glory level (and, for a daily run, of its
// date's seed), plays to its end, and leaves exactly the posted run record (whether the game had
// uploaded it aside). Otherwise the outcome says what differed.
JobOutcome CheckReplay(const VerifyJob& job);

}  // namespace vf::server
