/*
 * Copies an entity field by field and then its children recursively. The copy becomes a sibling of
 * the original, so the original must have a parent. A field added to engine::Entity reaches
 * duplicates only if CopyInto assigns it.
 */
#include "content/EntityCopy.h"

#include <cassert>

#include "engine/scene/Entity.h"

namespace vf {

namespace {

void CopyInto(const engine::Entity& from, engine::Entity& to) {
    to.position = from.position;
    to.scale = from.scale;
    to.rotation = from.rotation;
    to.spin = from.spin;
    to.drawOrder = from.drawOrder;
    to.visible = from.visible;
    to.opacity = from.opacity;
    to.tint = from.tint;
    to.fill = from.fill;
    to.picture = from.picture;
    to.size = from.size;
    to.text = from.text;
    to.textStyle = from.textStyle;
    to.hitTestable = from.hitTestable;
    for (const auto& child : from.Children()) {
        // Destroyed children can still be in the list, and copying one would bring it back as a
        // live entity.
        if (!child->Destroyed()) {
            CopyInto(*child, to.AddChild(child->Name()));
        }
    }
}

}  // namespace

engine::Entity& DuplicateEntity(const engine::Entity& original) {
    assert(original.Parent() && "only entities inside a scene are duplicated");
    auto& copy = original.Parent()->AddChild(original.Name());
    CopyInto(original, copy);
    return copy;
}

}  // namespace vf
