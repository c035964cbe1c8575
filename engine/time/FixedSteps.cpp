/*
 * Adds up real time and pays it out in whole fixed steps.
 */
#include "engine/time/FixedSteps.h"

#include <algorithm>

namespace engine {

int FixedSteps::Take(Micros real) {
    owed_ += std::max<Micros>(real, 0);
    const Micros steps = std::min<Micros>(owed_ / FixedStep, MostStepsAtOnce);
    // Keeps less than one step owed, even after a stall.
    owed_ = std::min(owed_ - steps * FixedStep, FixedStep - 1);
    return static_cast<int>(steps);
}

}  // namespace engine
