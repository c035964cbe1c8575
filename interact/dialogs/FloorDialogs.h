#pragma once
#include <functional>
#include <vector>

#include "core/GridPos.h"
#include "interact/dialogs/AltarDialog.h"
#include "interact/dialogs/BuyDialog.h"
#include "interact/dialogs/LevelUpDialog.h"
#include "interact/dialogs/PlayerMenu.h"
#include "interact/dialogs/RemoveDialog.h"
#include "interact/dialogs/SignDialog.h"
#include "interact/dialogs/StairsUpDialog.h"
#include "interact/dialogs/TreasureMenu.h"
#include "interact/dialogs/UnlockClassDialog.h"

namespace vf {

class LevelStateManager;

// Every dialog of the floor screen, built once with the floor scene, sharing its hooks.
class FloorDialogs {
  public:
    FloorDialogs(engine::Scene& scene, LevelStateManager& level, FloorHooks hooks);

    AltarDialog altar;
    TreasureMenu treasure;
    BuyDialog buy;
    RemoveDialog remove;
    SignDialog sign;
    LevelUpDialog levelUp;
    UnlockClassDialog unlockClass;
    PlayerMenu playerMenu;
    StairsUpDialog stairsUp;

    // What each open dialog shows, in the order above.
    std::vector<DialogState> Describe() const;
    // Whether an open dialog's panel lies under a screen point: such a touch is not the floor's.
    bool Covers(engine::Vec2 screenPoint) const;

  private:
    std::vector<const FloorDialog*> All() const;
};

}  // namespace vf
