#pragma once
#include <cstdint>

#include "engine/scene/Scene.h"

namespace vf {

// Decides whether a frame must be drawn: only when the scene would look different from the
// frame drawn last, another scene took its place, or the window asked for a fresh picture.
class RedrawGate {
  public:
    // True once for each change; a null scene counts as a scene of its own.
    bool NeedsDrawing(engine::Scene* scene);
    // The next frame is drawn whatever the scene holds (the window was uncovered or resized,
    // or the renderer lost its textures).
    void Invalidate() { stale_ = true; }

  private:
    const engine::Scene* scene_ = nullptr;
    std::uint64_t drawn_ = 0;
    bool stale_ = true;
};

}  // namespace vf
