#pragma once
#include "core/Notification.h"

namespace vf {

// Raised once for every level gained; the floor screen refreshes its level label and health bar
// and shows the level-up dialog. The flag tells whether maximum energy rose with this level.
struct LevelUpNotice : Notification<bool> {
    // The notice of the current world.
    static LevelUpNotice& Get();
};

}  // namespace vf
