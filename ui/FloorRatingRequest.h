#pragma once

namespace vf {

class FloorScene;

// Gives a floor scene the one request to rate the game, asked on arrival on the fourth floor.
void AttachFloorRatingRequest(FloorScene& floor);

}  // namespace vf
