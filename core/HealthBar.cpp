/*
 * Writes the numbers on the bar and sizes its fill child, creating that child on first use.
 */
#include "core/HealthBar.h"

#include <algorithm>
#include <string>

#include "engine/scene/Entity.h"

namespace vf {

void HealthBar::Show(engine::Entity& bar, int current, int maximum) {
    bar.text = std::to_string(current) + "/" + std::to_string(maximum);
    auto* fill = bar.Find("Fill");
    if (!fill) {
        fill = &bar.AddChild("Fill");
    }
    const float share = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0;
    // The fill keeps its left edge and shrinks toward it.
    const float kept = std::clamp(share, 0.0f, 1.0f);
    fill->size = bar.size;
    fill->scale.x = kept;
    // Scaling works about the centre: at 30/40 and width 100 the shift is -12.5, so the left edge
    // stays at -50.
    fill->position.x = -bar.size.x * (1 - kept) / 2;
}

}  // namespace vf
