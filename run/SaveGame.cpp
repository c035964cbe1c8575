#include "run/SaveGame.h"

#include "content/Altars.h"
#include "content/Player.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "run/GameManager.h"

namespace vf {

void SaveGame::StoreCurrentFloor(std::shared_ptr<Floor> snapshot) {
    if (CurrentFloor >= 0 && CurrentFloor < static_cast<std::int32_t>(Floors.size())) {
        Floors[CurrentFloor] = std::move(snapshot);
    } else {
        Floors.push_back(std::move(snapshot));
    }
}

void SaveGame::AttachRunRecords() {
    PlayerState = Player::Shared();
    TrackerState = Tracker::Shared();
    gloryLevel = GameManager::Run().currentGloryLevel;
    // The registry belongs to the world; the record only points at it while the run lasts.
    AltarsState = std::shared_ptr<Altars>(std::shared_ptr<Altars>{}, &Altars::Instance());
}

bool SaveGame::HasCurrentFloor() const {
    return CurrentFloor >= 0 && CurrentFloor < static_cast<std::int32_t>(Floors.size());
}

}  // namespace vf
