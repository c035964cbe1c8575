#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Geometry.h"
#include "platform/sdl/Letterbox.h"

namespace vf {

// Takes an entity space (world units through the camera, or logical screen pixels) to output
// pixels of the window.
class ViewTransform {
  public:
    static ViewTransform ForWorld(const engine::Camera& camera, const Letterbox& letterbox);
    static ViewTransform ForScreen(const Letterbox& letterbox);

    engine::Vec2 ToOutput(engine::Vec2 point) const;
    // The inverse: output pixels back to the space's units.
    engine::Vec2 FromOutput(engine::Vec2 output) const;
    // Output pixels per unit of the space.
    float PixelsPerUnit() const;

  private:
    ViewTransform(const engine::Camera* camera, const Letterbox& letterbox)
        : camera_(camera), letterbox_(letterbox) {}

    // Null for screen space.
    const engine::Camera* camera_;
    Letterbox letterbox_;
};

}  // namespace vf
