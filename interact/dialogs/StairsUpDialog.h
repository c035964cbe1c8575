#pragma once
#include <functional>

#include "interact/dialogs/FloorDialog.h"

namespace vf {

// The question before the hero climbs back up the stairs: leaving a floor upward is rarely
// meant, so it is never done without a word.
class StairsUpDialog : public FloorDialog {
  public:
    StairsUpDialog(engine::Scene& scene, FloorHooks hooks);

    // Asks whether to go up to the floor of this number (counted from 1); goUp runs on yes.
    void Show(int floorNumber, std::function<void()> goUp);
    // Climbs: the dialog goes and goUp runs.
    void UpButtonPressed();
    // Stays on this floor.
    void NoButtonPressed();

  private:
    std::function<void()> goUp_;
};

}  // namespace vf
