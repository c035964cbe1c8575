/*
 * Tries a minimum-size room at each of directions 0 to 6, then carves the chain and chooses the
 * exits.
 */
#include "dungeon/TutorialLayout.h"

namespace vf {

bool TutorialLayout::GenerateLayout() {
    bool placed = true;
    for (int d = 0; d < NumTutorialRooms; ++d) {
        const GridPos loc = parseDirectionInt(d);
        // The call stands left of && so that one failed room does not keep the later ones from
        // being tried.
        placed = attemptGenerateRoom(loc, MinRoomSizeVec) && placed;
    }
    CarveChain();
    ChooseStandardExits();
    return placed;
}

}  // namespace vf
