/*
 * Reads the system's wall clock and cuts the reading to whole milliseconds since the epoch.
 */
#include "engine/time/TimeSource.h"

#include <chrono>

namespace engine {

std::int64_t SystemTimeSource::NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
