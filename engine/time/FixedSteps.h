#pragma once
#include "engine/time/Clock.h"

namespace engine {

// Turns the real time between displayed frames into whole steps of the fixed length, so the
// rules see the same frames whatever the display's rate: a replay of the run's inputs between
// those frames plays the same run. What is left over waits for the next frame. A stall (a
// breakpoint, a phone put to sleep) gives at most MostStepsAtOnce steps instead of a rush.
class FixedSteps {
  public:
    static constexpr int MostStepsAtOnce = 6;

    // The steps this much more real time has made due.
    int Take(Micros real);

  private:
    Micros owed_ = 0;
};

}  // namespace engine
