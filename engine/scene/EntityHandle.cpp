/*
 * Resolves a handle by locking its weak pointer, then checking the destroyed flag.
 */
#include "engine/scene/EntityHandle.h"

#include "engine/scene/Entity.h"

namespace engine {

Entity* EntityHandle::Get() const {
    const auto life = life_.lock();
    return life && !(*life)->Destroyed() ? *life : nullptr;
}

}  // namespace engine
