#pragma once
#include <string>

#include "engine/time/Routine.h"
#include "engine/time/RoutineHost.h"

namespace vf {

class EncounterStats;

// The routines of the run controller while the floor scene plays a run; null when there is none
// (on the menus, or once the floor scene has gone).
const engine::RoutineHost* RunControllerHost();

// Posts one log report (its JSON text), signed with the device ID. Failures are logged at the
// ordinary level, so a failed report never reports itself.
engine::Routine PostLogReport(std::string payload);
// Posts a battle's statistics line, signed with the run ID; failures logged as above.
engine::Routine PostRunStats(const EncounterStats& stats);

}  // namespace vf
