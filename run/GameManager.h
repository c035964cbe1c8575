#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/GridPos.h"
#include "core/RunRules.h"
#include "dungeon/Encounter.h"
#include "engine/store/core/Durability.h"
#include "engine/time/Routine.h"
#include "progress/SaveFiles.h"
#include "run/FloorHost.h"
#include "run/SaveGame.h"

namespace vf {

// The controller of the floor scene, in which a run is played. Its static side (RunRules) holds
// the run settings the menus choose, the class-bonus constants and the glory-level comparisons.
class GameManager : public RunRules {
  public:
    // The record of the run; none until the floor scene has started a run.
    std::shared_ptr<SaveGame> CurrentGameState;
    // The monster group being fought, by cell, in the order its members were placed.
    EncounterMap CurrentEncounters;

    // Each enemy name of the group being fought with how many members bear it.
    std::map<std::string, int> GetCurrentEncounterAnalytics() const;
    // Freezes the live floor into the run record at the current floor index and points the
    // record at the run's player, tracker and glory level (in memory only).
    void SaveCurrentGameState();

    // Experience for a battle won on the current floor.
    std::int32_t CalculateExperience() const;
    // Gold for a battle won on the current floor, with a little luck from the global generator.
    std::int32_t CalculateGold() const;

    // The controller of the floor scene that is loaded, or null.
    static GameManager* Instance();
    // The floor scene's pieces while one runs; null detaches.
    void AttachFloor(const FloorHost* floor) { floor_ = floor; }
    // A floor scene that goes detaches only itself: the next one may have started already.
    void DetachFloor(const FloorHost* floor) {
        if (floor_ == floor) {
            floor_ = nullptr;
        }
    }
    // Debug mode is off; fog and monsters are always on.
    bool IsDebugMode() const { return false; }
    bool IsFogOfWarEnabled() const { return true; }
    bool ShouldGenerateMonsters() const { return true; }

    // The second phase of the floor scene's start: the saved run when the menus asked to
    // continue and one reads, otherwise a new run from the run settings.
    void StartRun();
    // Empties the live floor and resets the fog.
    void Clear();
    // Restores the stored floor at the current index; logs and changes nothing when none.
    void LoadCurrentFloor();
    // The hero reached the exit or the entrance stairs.
    void GoDownOneFloor();
    void GoUpOneFloor();
    // A won battle is over: experience, and the fought group taken off the floor.
    void CurrentEncounterFinished();
    // The floor counter, and the floor's song.
    void UpdateFloorText();
    // Fades the loading panel in with a text; callers wait for it.
    engine::Routine FadeInLoadingScreen(std::string text);
    void TurnOffLoadingScreen();
    // The hero stands on the lit floor: the panel the floor scene opened behind goes, unless a
    // fade has taken it over since.
    void HeroPlacedOnLitFloor();
    // Makes a floor group the encounter to fight, in its members' order.
    void SetCurrentEncounters(const EncounterSet& group);
    // Where the saved run lives: the data folder and "floorInfo.dat".
    static std::string GetSaveFilePath();
    // Whether a saved run exists.
    static bool CanLoadFromFile();
    // Reads the save (or its backup) through: what the menu can offer. Unreadable files are set
    // aside, and a save of a run that is in the history already is removed.
    static SavedRun InspectSaveFile();
    // Removes the saved run (and its backup); nothing happens when there is none.
    static void DeleteSaveFile();
    // When a save is made: in play (a battle's start or end), or as the player leaves the game.
    enum class SaveMoment { InPlay, Leaving };
    // Refreshes the run record and writes it to the save file, never in the tutorial. Returns
    // whether the run was written; a failure is logged and the previous save stays whole.
    // The first save on each floor and a save on leaving are synced to disk; the others
    // survive the game's crash but may be lost to a power cut, which then costs at most the
    // floor's progress: the backup is kept at the last synced save.
    bool SaveToFile(SaveMoment moment = SaveMoment::InPlay);
    // Reads the saved run into CurrentGameState and returns the record of its current floor;
    // null (logged) when no saved run reads.
    std::shared_ptr<Floor> LoadFromFile();
    // Raised as a new run begins, before its first floor: the run gets a new identifier.
    std::function<void()> onNewRun;
    // Raised after the run was written to the save file, with what was written: the record and
    // its object graph's bytes (before the cipher), and whether the save was synced to disk.
    std::function<void(const SaveGame&, std::span<const std::uint8_t>, engine::Durability)> onSaved;
    // Raised once a saved run was continued, before the hero is placed.
    std::function<void()> onContinued;
    // Raised on arriving at the fourth floor, where the rating dialog may ask.
    std::function<void()> onRatingFloorReached;

  private:
    std::int32_t currentFloorIndex() const;
    void GenerateCurrentFloor();
    // Continues the saved run: its floor, player, tracker, altars and glory level become
    // current. False when there is none that reads.
    bool ContinueRun();
    engine::Routine Descend();
    engine::Routine Ascend();

    const FloorHost* floor_ = nullptr;
    // The run and floor of the last save synced to disk, and whether the last save was synced.
    std::pair<std::string, std::int32_t> syncedSave_{{}, -1};
    bool lastSaveSynced_ = false;
    // The loading panel still covers the floor scene's opening.
    bool coveringOpening_ = true;
};

}  // namespace vf
