#pragma once
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "online/RunInfo.h"

namespace vf {

// The details of a high-score entry's run, over the list until closed.
class RunInfoPopup {
  public:
    // Adds the hidden popup with its close button.
    static void Create(engine::Entity& parent, engine::Buttons& buttons);
    static void Open(engine::Scene& scene, const RunInfo& run);
    static void Close(engine::Scene& scene);
    // The portrait picture of the run's class and avatar.
    static std::string Portrait(const RunInfo& run);
    // The popup's lines for a run.
    static std::string Describe(const RunInfo& run);
};

}  // namespace vf
