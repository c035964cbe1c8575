/*
 * Keeps a tree of entities in which parents own their children, and works out placement,
 * visibility and opacity by walking the parent links on each call. Removal takes two steps:
 * Destroy marks a branch and flags its ancestors, and a later SweepDestroyed from above frees it.
 */
#include "engine/scene/Entity.h"

#include <algorithm>
#include <cmath>

namespace engine {

Entity::~Entity() = default;

Entity& Entity::AddChild(std::string name) {
    auto child = std::make_unique<Entity>(std::move(name), space_);
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

Entity* Entity::Find(std::string_view name) {
    for (const auto& child : children_) {
        // Skips the whole branch, not just this child.
        if (child->destroyed_) {
            continue;
        }
        if (child->name_ == name) {
            return child.get();
        }
        if (Entity* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

Vec2 Entity::WorldPosition() const {
    if (!parent_) {
        return position;
    }
    // Only the parents' scale stretches the offset; their rotation and spin play no part.
    return parent_->WorldPosition() + position * parent_->WorldScale();
}

Vec2 Entity::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale : scale;
}

void Entity::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        position = p;
        return;
    }
    const Vec2 parentScale = parent_->WorldScale();
    const Vec2 offset = p - parent_->WorldPosition();
    // An axis the parents scale to 0 cannot be inverted, so its offset becomes 0 instead of a
    // division by zero.
    position = {parentScale.x != 0 ? offset.x / parentScale.x : 0,
                parentScale.y != 0 ? offset.y / parentScale.y : 0};
}

Rect Entity::Bounds() const {
    const Vec2 s = WorldScale();
    // A spin of 60 degrees halves the width, as cos 60 is 0.5; rotation does not change the box.
    const float turn = std::abs(std::cos(spin * 3.14159265f / 180.0f));
    return {WorldPosition(), {std::abs(size.x * s.x) * turn, std::abs(size.y * s.y)}};
}

bool Entity::Shown() const {
    for (const Entity* e = this; e; e = e->parent_) {
        if (!e->visible || e->destroyed_) {
            return false;
        }
    }
    return true;
}

float Entity::ShownOpacity() const {
    float result = 1;
    for (const Entity* e = this; e; e = e->parent_) {
        result *= e->opacity;
    }
    return result;
}

void Entity::Destroy() {
    // An ancestor already marked has its own ancestors marked.
    for (Entity* e = parent_; e != nullptr && !e->sweepPending_; e = e->parent_) {
        e->sweepPending_ = true;
    }
    destroyed_ = true;
    routines_.Kill();
    // Children are only marked here, so the list stays intact while it is walked.
    for (auto& child : children_) {
        child->Destroy();
    }
}

void Entity::SweepDestroyed() {
    if (!sweepPending_) {
        return;
    }
    sweepPending_ = false;
    // Erasing a child frees its whole branch, so the loop below visits survivors only.
    std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
    for (auto& child : children_) {
        child->SweepDestroyed();
    }
}

}  // namespace engine
