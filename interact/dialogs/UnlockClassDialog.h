#pragma once
#include "interact/dialogs/FloorDialog.h"

namespace vf {

// Announces a newly playable class. Pending announcements come one per opening, newest first.
class UnlockClassDialog : public FloorDialog {
  public:
    static constexpr const char* Heading = "New class unlocked!";

    UnlockClassDialog(engine::Scene& scene, FloorHooks hooks);

    // Takes the newest pending announcement and shows it; nothing opens when none is pending.
    void Show();
    void OkayButtonPressed();
};

}  // namespace vf
