#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"
#include "platform/headless/Driver.h"

namespace vf {

// The "class" argument of a driver command, by name ("Viking") or number (0-7); Crusader when
// absent. Throws DriverError for anything else.
CharacterClass ClassArgument(const Driver::Json& args);
// The "glory" argument, by name ("Normal", "One", "Two", "Final") or number (0-3); Normal when
// absent. Throws DriverError for anything else.
GloryLevel GloryArgument(const Driver::Json& args);
// The "avatar" argument, a portrait of the class (0-1); 0 when absent.
std::int32_t AvatarArgument(const Driver::Json& args);
// The "deck" argument: 1 to 100 names of cards in the library.
std::vector<std::string> DeckArgument(const Driver::Json& args);
// The glory level's name as the arguments spell it.
const char* GloryName(GloryLevel level);

}  // namespace vf
