#pragma once
#include <string>

namespace vf {

class FloorState;

// A floor's state as text: one character per cell (the hero, monster groups by letter, then the
// functional type), followed by a legend of groups, chests, wares, signs and the altar.
class FloorText {
  public:
    // The character drawn for each functional type.
    static char Symbol(int functionalType);
    static std::string Render(const FloorState& level, int maxBound);
};

}  // namespace vf
