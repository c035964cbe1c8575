#include "platform/sdl/Placement.h"

#include <cmath>
#include <numbers>

namespace vf {

namespace {
float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
}  // namespace

Placement Placement::Of(engine::Vec2 centre, float rotation, float spin) {
    return {centre, std::abs(std::cos(Radians(spin))), -rotation};
}

engine::Vec2 Placement::Apply(engine::Vec2 offset) const {
    const float x = offset.x * squash;
    const float turn = Radians(clockwiseDegrees);
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // With y pointing down this matrix turns clockwise on the screen.
    return centre + engine::Vec2{x * c - offset.y * s, x * s + offset.y * c};
}

}  // namespace vf
