/*
 * Connects the run in memory to its save file. SaveToFile refreshes CurrentGameState, encodes it
 * and chooses how durable the write must be and what becomes of the backup, guided by syncedSave_
 * and lastSaveSynced_ from earlier saves. The other way, InspectSaveFile tells whether a run can
 * be continued, and ContinueRun reads it and installs its player, tracker, altars and glory level
 * before the floor is loaded.
 */
#include "content/Altars.h"
#include "content/Player.h"
#include "core/StoredPreferences.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "dungeon/Floor.h"
#include "engine/Engine.h"
#include "explore/LevelStateManager.h"
#include "progress/SaveFiles.h"
#include "run/GameManager.h"
#include "run/save/SaveCodec.h"
#include "run/save/SaveFileStore.h"

namespace vf {

namespace {

engine::Engine& TheEngine() {
    return World::Current().GetEngine();
}

save::SaveFileStore SaveFile() {
    engine::Engine& engine = TheEngine();
    return {engine.Files(), engine.GetLog(), save::SaveKeys::FromEnvironment(engine.GetLog())};
}

}  // namespace

std::string GameManager::GetSaveFilePath() {
    return TheEngine().Files().PathOf(save::SaveFileStore::kFileName).string();
}

bool GameManager::CanLoadFromFile() {
    return InspectSaveFile() == SavedRun::Continuable;
}

// Not a pure query: Read may set a damaged file aside or put the backup in the save's place, and a
// run already recorded as ended has its files deleted here.
SavedRun GameManager::InspectSaveFile() {
    if (StoredPreferences::Current().IsSavedRunRecorded() && SaveFile().AnyThere()) {
        // The game was stopped between recording the run's end and removing its save.
        TheEngine().GetLog().Info("The saved run has ended already; its save is removed.");
        DeleteSaveFile();
        return SavedRun::None;
    }
    return SaveFile().Read().state;
}

void GameManager::DeleteSaveFile() {
    SaveFiles::DeleteSaveFile();
}

bool GameManager::SaveToFile(SaveMoment moment) {
    if (Run().isTutorial) {
        return false;
    }
    SaveCurrentGameState();
    if (!CurrentGameState) {
        return false;
    }
    engine::Log& log = TheEngine().GetLog();
    std::string error;
    auto stored = StoredPreferences::Current();
    // Marked before the file is written, so no save on disk is ever taken for an older run's.
    stored.SetSavedRun();
    const std::pair<std::string, std::int32_t> here{stored.RunId(), CurrentGameState->CurrentFloor};
    // The first save on a floor and the one on leaving are synced; repeats on the same floor are
    // not. If save A is synced and B and C follow on that floor, B keeps A as the backup, and C,
    // finding B unsynced, leaves A there.
    const bool sync = moment == SaveMoment::Leaving || here != syncedSave_;
    // Only a save that reached the disk becomes the backup: an unsynced one (or one of an
    // earlier session, which may be either) leaves the backup at the last synced save.
    const auto backup = lastSaveSynced_ ? save::SaveFileStore::Backup::KeepPrevious
                                        : save::SaveFileStore::Backup::Leave;
    const auto durability = sync ? engine::Durability::PowerCut : engine::Durability::Crash;
    try {
        auto graph = save::EncodeGraph(*CurrentGameState);
        // Copied before the graph is moved into the write, and only when a listener will want the
        // bytes.
        const std::vector<std::uint8_t> written = onSaved ? graph : std::vector<std::uint8_t>();
        if (SaveFile().WriteGraph(std::move(graph), &error, durability, backup)) {
            // Both marks change only after a successful write, so a failed first save on a floor
            // is tried as a synced one again next time.
            lastSaveSynced_ = sync;
            if (sync) {
                syncedSave_ = here;
            }
            if (onSaved) {
                onSaved(*CurrentGameState, written, durability);
            }
            return true;
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    log.Error(error);
    log.Warning("Error while saving game. Game not saved!");
    return false;
}

// Replaces CurrentGameState only when a run was read. The floor returned is the same object the
// record holds, not a copy.
std::shared_ptr<Floor> GameManager::LoadFromFile() {
    auto loaded = SaveFile().Read().save;
    if (!loaded) {
        return nullptr;
    }
    CurrentGameState = std::move(loaded);
    return CurrentGameState->Floors[static_cast<std::size_t>(CurrentGameState->CurrentFloor)];
}

bool GameManager::ContinueRun() {
    TheEngine().GetLog().Info("Loading save game from file: " + GetSaveFilePath());
    const auto floor = LoadFromFile();
    if (!floor) {
        CurrentGameState.reset();
        return false;
    }
    try {
        // The saved player and tracker become the current ones first, because AttachRunRecords
        // points the record back at whatever is current.
        Player::SetInstance(CurrentGameState->PlayerState);
        Tracker::SetInstance(CurrentGameState->TrackerState);
        // The registry's contents move into the world, which owns them from here on.
        // AttachRunRecords then swaps the emptied AltarsState for a pointer that does not own its
        // target.
        World::Current().Emplace(
            std::make_unique<Altars>(std::move(*CurrentGameState->AltarsState)));
        // Must come before AttachRunRecords, which copies the glory level from Run() into the
        // record and would otherwise overwrite the saved one.
        Run().currentGloryLevel = CurrentGameState->gloryLevel;
        CurrentGameState->AttachRunRecords();
        Run().characterClass = CurrentGameState->PlayerState->characterClass;
        Run().characterAvatar = CurrentGameState->PlayerState->characterAvatar;
        floor_->level.LoadFromFloorObject(*floor, CurrentGameState->CurrentFloor);
        return true;
    } catch (const std::exception& error) {
        // The scene never stays empty: the caller starts a new run instead.
        TheEngine().GetLog().Error(std::string("The saved run could not be restored: ") +
                                   error.what());
        // Undoes whatever was restored before the failure, so the new run does not inherit a
        // half-loaded floor or the saved player.
        Clear();
        Player::ResetInstance();
        CurrentGameState.reset();
        return false;
    }
}

}  // namespace vf
