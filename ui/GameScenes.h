#pragma once
#include "engine/Engine.h"

namespace vf {

// Makes every scene of the game loadable by name.
void RegisterGameScenes(engine::SceneManager& scenes);

// The scene a fresh start shows.
inline constexpr const char* FirstScene = "NewMenu";

}  // namespace vf
