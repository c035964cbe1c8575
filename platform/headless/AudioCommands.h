#pragma once
#include "platform/headless/Driver.h"

namespace vf {

// Adds the "audio" section of the state answer: the song, the mute choices and the sounds
// started since the previous state answer.
void AddAudioCommands(Driver& driver);

}  // namespace vf
