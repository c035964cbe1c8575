#pragma once
#include <memory>

#include "content/Altar.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

// The offer of the floor's altar: its name and boon, and worship or leave; a used-up altar only
// says so.
class AltarDialog : public FloorDialog {
  public:
    static constexpr const char* UsedUpPrompt = "This altar is used up.";
    static constexpr const char* OfferPrompt = "Worship at this altar?";
    // Wait before the dialog closes after worship or refusal.
    static constexpr double CloseDelay = 0.05;

    AltarDialog(engine::Scene& scene, FloorHooks hooks);

    // Shows the altar; a null altar is logged and nothing opens.
    void SetValues(std::shared_ptr<Altar> altar);
    // Worships the altar and closes shortly after.
    void YesButtonPressed();
    // Leaves the altar as it is and closes shortly after.
    void NoButtonPressed();
    // Closes the notice of a used-up altar.
    void OkButtonPressed();

  private:
    std::shared_ptr<Altar> altar_;
};

}  // namespace vf
