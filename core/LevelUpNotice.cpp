/*
 * Fetches the notice from the current World, so subscribers and raisers share one.
 */
#include "core/LevelUpNotice.h"

#include "core/World.h"

namespace vf {

LevelUpNotice& LevelUpNotice::Get() {
    return World::Current().Instance<LevelUpNotice>();
}

}  // namespace vf
