#include "core/World.h"

namespace vf {

World* World::current_ = nullptr;

World::World(engine::Engine& engine) : engine_(engine) {
    assert(!current_ && "two worlds at once");
    current_ = this;
}

World::~World() {
    // Records may refer to each other while they go; drop them all before the world is gone.
    slots_.clear();
    current_ = nullptr;
}

}  // namespace vf
