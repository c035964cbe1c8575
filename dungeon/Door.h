#pragma once

namespace vf {

// A door cell of a floor.
struct Door {
    // Set when the hero first walks through.
    bool open = false;
    // Nothing locks a door yet; a locked door would refuse passage.
    bool locked = false;
};

}  // namespace vf
