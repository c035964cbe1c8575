#pragma once
#include "interact/dialogs/FloorDialog.h"

namespace vf {

// The notice of a level gained: the new level, the health gained and, when it rose, the energy.
class LevelUpDialog : public FloorDialog {
  public:
    static constexpr const char* EnergyLine = "+1 maximum energy";

    LevelUpDialog(engine::Scene& scene, FloorHooks hooks);

    // Shows the player's new level; the energy line only when energy rose with it.
    void Show(bool energyIncreased);
    void OkayButtonPressed();
};

}  // namespace vf
