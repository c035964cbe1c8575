#pragma once
#include "platform/headless/Driver.h"

namespace vf {

// Adds the "battle" command (fight any group in the battle arena) and the "battle" section of
// the state answer.
void AddBattleCommands(Driver& driver);

}  // namespace vf
