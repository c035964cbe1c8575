#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"

namespace engine {
class Log;
}

namespace vf {

// The one request to rate the game, shown once per installation on the fourth floor. The floor
// scene builds it, asks ShouldShow(), calls Show() and resumes exploration in onClosed.
class RateGameDialog {
  public:
    static constexpr const char* prefKey = "HasShownRateGameDialog";

    RateGameDialog(engine::Entity& parent, engine::Buttons& buttons, engine::Log& log);
    // Whether the request was never shown before.
    static bool ShouldShow();
    // Shows the dialog and remembers at once that it was shown.
    void Show();
    static void StoreHasShown();
    void OpenStoreListing();
    void OpenDiscord();
    // Hides the dialog and hands back to the floor.
    void Close();
    bool Shown() const { return ratingDialog.visible; }
    // The buttons the player can press now, for the driver.
    std::vector<const engine::Entity*> ShownButtons() const;
    const std::string& Text() const { return text_.text; }

    // Runs when the dialog closes, whichever button closed it.
    std::function<void()> onClosed;

  private:
    void FitToButtons();

    engine::Entity& ratingDialog;
    engine::Entity& rate_;
    engine::Entity& chat_;
    engine::Entity& close_;
    engine::Entity& text_;
    engine::Log& log_;
};

}  // namespace vf
