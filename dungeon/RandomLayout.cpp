#include "dungeon/RandomLayout.h"

namespace vf {

void RandomLayout::AttemptRandomRoom() {
    const int x = ctx_.rng.Range(-MaxRoomLocation, MaxRoomLocation);
    const int y = ctx_.rng.Range(-MaxRoomLocation, MaxRoomLocation);
    attemptGenerateRoom({x, y}, randomRoomSize());
}

bool RandomLayout::GenerateLayout() {
    const auto wanted = static_cast<std::size_t>(roomsThisFloor());
    for (int attempt = 0; attempt < MaxRoomAttempts && rooms_.size() < wanted; ++attempt) {
        AttemptRandomRoom();
    }
    // A floor short of rooms would lose its shop, altar or monsters: keep trying a while.
    for (int attempt = 0; attempt < MaxExtraRoomAttempts && rooms_.size() < wanted; ++attempt) {
        AttemptRandomRoom();
    }
    CarveCorridorsRandomly();
    ChooseStandardExits();
    return true;
}

}  // namespace vf
