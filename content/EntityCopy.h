#pragma once

namespace engine {
class Entity;
}

namespace vf {

// A duplicate of an on-screen object with all its children, placed beside it under the same
// parent (a card copied in hand gets its own visual).
engine::Entity& DuplicateEntity(const engine::Entity& original);

}  // namespace vf
