#pragma once
#include <memory>

namespace vf {

class FloorScene;

// Gives a floor scene its settings menu: saving the run and leaving (the main menu in the
// tutorial), the sound and music switches, the text size and the floor's seed.
void AttachFloorSettings(FloorScene& floor);

}  // namespace vf
