#pragma once
#include "engine/scene/SceneManager.h"

namespace vf {

// The score entry screen and the two high-score screens.
void RegisterOnlineScenes(engine::SceneManager& scenes);

}  // namespace vf
