#pragma once
#include <cstdint>

#include "engine/scene/Scene.h"

namespace engine {

// A fingerprint of everything a front end draws of a scene: the shown entities' placement, looks
// and text, the camera, the background and the tile layers' versions. Equal fingerprints on two
// frames mean the second frame would look like the first, so it need not be drawn.
std::uint64_t DrawnState(Scene& scene);

}  // namespace engine
