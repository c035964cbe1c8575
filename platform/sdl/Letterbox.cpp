/*
 * Fits the logical screen into the drawable and converts points between window units, output
 * pixels and logical pixels. Fit works out the scale, the borders and the window density once, and
 * the conversions only apply them. Window points pass through output pixels on their way to
 * logical ones.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace vf {

Letterbox Letterbox::Fit(engine::Int2 windowSize, engine::Int2 outputSize, engine::Screen screen,
                         Scaling scaling) {
    // A minimised window reports nothing: keep the arithmetic finite.
    const float outW = static_cast<float>(std::max(outputSize.x, 1));
    const float outH = static_cast<float>(std::max(outputSize.y, 1));
    const float fit =
        std::min(outW / static_cast<float>(screen.width), outH / static_cast<float>(screen.height));
    Letterbox box;
    box.screen = screen;
    // A 360x640 screen in 800x1500 pixels fits 2.22 times, which whole steps floor to 2, leaving
    // borders of 40 and 110. Below 1 the fraction is kept, as flooring would give a scale of 0.
    box.scale = fit >= 1 && scaling == Scaling::WholeSteps ? std::floor(fit) : fit;
    box.offset = {std::round((outW - static_cast<float>(screen.width) * box.scale) / 2),
                  std::round((outH - static_cast<float>(screen.height) * box.scale) / 2)};
    box.outputPerWindow = {outW / static_cast<float>(std::max(windowSize.x, 1)),
                           outH / static_cast<float>(std::max(windowSize.y, 1))};
    return box;
}

engine::Vec2 Letterbox::LogicalToOutput(engine::Vec2 logical) const {
    return offset + logical * scale;
}

engine::Vec2 Letterbox::OutputToLogical(engine::Vec2 output) const {
    return (output - offset) / scale;
}

engine::Vec2 Letterbox::WindowToLogical(engine::Vec2 window) const {
    return OutputToLogical(window * outputPerWindow);
}

// The right and bottom edges are outside: on a screen 360 wide, x = 359.9 is on it and 360 is not.
bool Letterbox::OnScreen(engine::Vec2 logical) const {
    return logical.x >= 0 && logical.y >= 0 && logical.x < static_cast<float>(screen.width) &&
           logical.y < static_cast<float>(screen.height);
}

engine::Vec2 Letterbox::ClampToScreen(engine::Vec2 logical) const {
    return {std::clamp(logical.x, 0.0f, static_cast<float>(screen.width)),
            std::clamp(logical.y, 0.0f, static_cast<float>(screen.height))};
}

}  // namespace vf
