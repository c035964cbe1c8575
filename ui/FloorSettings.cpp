/*
 * Connects the settings menu to the floor and the current run through a SettingsHost of values and
 * callbacks. The tutorial flag and version are read once, on attaching, while the seed is read
 * when asked for. Callbacks that hold the floor by reference need it to outlive the menu, which
 * the floor is handed.
 */
#include "ui/FloorSettings.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "explore/LevelStateManager.h"
#include "floor/FloorScene.h"
#include "floor/PlayerCharacterController.h"
#include "run/GameManager.h"
#include "ui/Settings.h"

namespace vf {

void AttachFloorSettings(FloorScene& floor) {
    SettingsHost host;
    host.isTutorial = GameManager::Run().isTutorial;
    host.version = GameManager::Version();
    host.currentSeed = [&floor] { return static_cast<std::int64_t>(floor.Level().seed); };
    host.saveRun = [] {
        GameManager* manager = GameManager::Instance();
        // Failure is reported by throwing, so the caller of saveRun must catch it before going on
        // to leave the run.
        if (manager == nullptr) {
            throw std::runtime_error("no run to save");
        }
        if (!manager->SaveToFile(GameManager::SaveMoment::Leaving)) {
            throw std::runtime_error("Error while saving game. Game not saved!");
        }
    };
    host.exitToMenu = [&floor] { floor.GetEngine().Scenes().LoadInBackground("NewMenu"); };
    host.onClosed = [] { PlayerCharacterController::SwitchBack(); };
    floor.SetSettingsMenu(std::make_unique<Settings>(floor, std::move(host)));
}

}  // namespace vf
