/*
 * Compares the scene's address and a 64-bit state value with those of the last accepted frame,
 * remembering both whenever it answers true.
 */
#include "platform/sdl/RedrawGate.h"

#include "engine/scene/DrawnState.h"

namespace vf {

bool RedrawGate::NeedsDrawing(engine::Scene* scene) {
    const std::uint64_t state = scene ? engine::DrawnState(*scene) : 0;
    if (!stale_ && scene == scene_ && state == drawn_) {
        return false;
    }
    stale_ = false;
    scene_ = scene;
    drawn_ = state;
    return true;
}

}  // namespace vf
