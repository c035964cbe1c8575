#pragma once
#include <string>

#include "core/GridPos.h"
#include "interact/dialogs/FloorDialog.h"

namespace vf {

class LevelStateManager;

// A signpost's text. Its OK only hides it: a sign never paused the floor.
class SignDialog : public FloorDialog {
  public:
    SignDialog(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level);

    // Shows the text of the sign on this cell; no sign there is logged.
    void ShowSign(GridPos cell);
    void Show(const std::string& text);
    void OkayButtonPressed();

  private:
    LevelStateManager& level_;
};

}  // namespace vf
