#pragma once
#include "core/Notification.h"

namespace vf {

class FloorScreen;
class PlayerCharacterController;

// The floor screen's small label of the hero's level, class and portrait. It refreshes when the
// scene starts and after every level gained.
class LevelController {
  public:
    LevelController(FloorScreen& screen, PlayerCharacterController& hero);
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // The controller of the current floor scene, or null.
    static LevelController* Instance();

    // "Level " + the level, a blank and the class name; the health bar; the portrait.
    void Refresh();

  private:
    FloorScreen& screen_;
    PlayerCharacterController& hero_;
    Notification<bool>::SubscriptionId levelUps_;
};

}  // namespace vf
