#pragma once
#include "engine/scene/Geometry.h"

namespace vf {

// How one entity lands in the window: its centre in output pixels, the horizontal squash of its
// spin and its turn. Offsets from the centre are given in output pixels, y down, before the
// squash and the turn.
struct Placement {
    engine::Vec2 centre;
    // |cos(spin)|: 1 faces the viewer, 0 is edge on.
    float squash = 1;
    // Degrees clockwise on the screen, as the renderer takes them.
    float clockwiseDegrees = 0;

    // The entity's turn (counter-clockwise degrees) and spin (degrees) at this centre.
    static Placement Of(engine::Vec2 centre, float rotation, float spin);
    // Where a point at this offset from the centre ends up.
    engine::Vec2 Apply(engine::Vec2 offset) const;
};

}  // namespace vf
