#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Entity;

// A reference to an entity that cannot dangle: it resolves to nullptr once the entity is
// destroyed or freed. Records that outlive a scene keep these instead of raw pointers.
class EntityHandle {
  public:
    // Refers to nothing.
    EntityHandle() = default;

    // The entity while it lives and is not destroyed, else nullptr.
    Entity* Get() const;
    Entity* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const EntityHandle& handle, std::nullptr_t) {
        return handle.Get() == nullptr;
    }

  private:
    friend class Entity;
    explicit EntityHandle(std::weak_ptr<Entity* const> life) : life_(std::move(life)) {}

    std::weak_ptr<Entity* const> life_;
};

}  // namespace engine
