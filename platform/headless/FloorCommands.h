#pragma once
#include "platform/headless/Driver.h"

namespace vf {

// The floor commands: starting a run as the menus would, the mouse wheel, and the "floor" section
// of the state answer.
void AddFloorCommands(Driver& driver);

}  // namespace vf
