#pragma once
#include "platform/headless/Driver.h"

namespace vf {

// Typing into the scene's text field ("type", "backspace") and the "online" section of the state
// answer: the requests under way and, on the score entry screen, the typed name.
void AddOnlineCommands(Driver& driver);

}  // namespace vf
