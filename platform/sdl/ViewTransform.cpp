/*
 * Converts points between an entity space and the window's output pixels by way of the logical
 * screen. World points pass through the camera first, screen points skip it, and both then go
 * through the letterbox; the way back reverses the order.
 */
#include "platform/sdl/ViewTransform.h"

namespace vf {

ViewTransform ViewTransform::ForWorld(const engine::Camera& camera, const Letterbox& letterbox) {
    // Only the address is kept, so the camera must outlive the transform.
    return ViewTransform(&camera, letterbox);
}

ViewTransform ViewTransform::ForScreen(const Letterbox& letterbox) {
    return ViewTransform(nullptr, letterbox);
}

engine::Vec2 ViewTransform::ToOutput(engine::Vec2 point) const {
    const engine::Vec2 logical = camera_ ? camera_->WorldToScreen(point, letterbox_.screen) : point;
    return letterbox_.LogicalToOutput(logical);
}

engine::Vec2 ViewTransform::FromOutput(engine::Vec2 output) const {
    const engine::Vec2 logical = letterbox_.OutputToLogical(output);
    return camera_ ? camera_->ScreenToWorld(logical, letterbox_.screen) : logical;
}

float ViewTransform::PixelsPerUnit() const {
    const float unitsPerLogical = camera_ ? camera_->UnitsPerPixel(letterbox_.screen) : 1.0f;
    // At scale 2 and 0.5 world units per logical pixel, one unit covers 4 output pixels.
    return letterbox_.scale / unitsPerLogical;
}

}  // namespace vf
