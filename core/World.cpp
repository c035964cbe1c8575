#include "core/World.h"

#include <algorithm>

namespace vf {

std::vector<World*> World::worlds_;
World* World::current_ = nullptr;

World::World(engine::Engine& engine) : engine_(engine) {
    worlds_.push_back(this);
    current_ = this;
}

World::~World() {
    // Records may refer to each other while they go; drop them all before the world is gone.
    slots_.clear();
    std::erase(worlds_, this);
    current_ = worlds_.empty() ? nullptr : worlds_.back();
}

}  // namespace vf
