#pragma once
#include "platform/headless/Driver.h"

namespace vf {

// Adds the "cards" command: the card catalogue (starting deck and the full text of every library
// card) as a player of a given class and glory level would read it.
void AddCardCommands(Driver& driver);

}  // namespace vf
