/*
 * Takes a run from floor to floor: it starts or continues one, moves the hero between floors
 * behind a loading panel, and clears fought monsters away. CurrentGameState holds the record of
 * the run and floor_ the live scene. A move begins in GoDownOneFloor or GoUpOneFloor, whose
 * routine saves the old floor, clears the scene, changes CurrentFloor, fills the scene again and
 * places the hero, in that order. CurrentEncounters carries a picked group from
 * SetCurrentEncounters to CurrentEncounterFinished.
 */
#include <optional>

#include "audio/MusicMaker.h"
#include "content/Altars.h"
#include "content/Player.h"
#include "core/Analytics.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "dungeon/FloorGeneration.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"
#include "progress/Achievements.h"
#include "run/FloorScreen.h"
#include "run/GameManager.h"

namespace vf {

namespace {

// The loading panel fades in over five steps of 0.2, each held this long, then rests.
constexpr int kFadeSteps = 5;
// The fade loop waits at both ends, opacity 0 and opacity 1, so it holds six times: 6 * 0.07 =
// 0.42, and with the rest of 0.6 a cover takes about 1.02.
constexpr double kFadeStep = 0.07;
constexpr double kFadeRest = 0.6;
// The floor whose arrival unlocks the Viking.
constexpr int kVikingUnlockFloor = 4;
// The floor on which the rate-the-game dialog may ask.
constexpr int kRatingFloor = 3;

engine::Log& TheLog() {
    return World::Current().GetEngine().GetLog();
}

}  // namespace

GameManager* GameManager::Instance() {
    return World::Current().Find<GameManager>();
}

// Locks the group's weak pointers into shared ones, so the members stay alive here even if the
// floor lets go of them. Members already gone are skipped, and the cells are those held at the
// moment of picking.
void GameManager::SetCurrentEncounters(const EncounterSet& group) {
    CurrentEncounters = EncounterMap{};
    group.ForEach([this](GridPos cell, const std::weak_ptr<Encounter>& member) {
        if (auto alive = member.lock()) {
            CurrentEncounters.Set(cell, std::move(alive));
        }
    });
}

void GameManager::StartRun() {
    Clear();
    Player::ResetInstance();
    if (floor_ == nullptr || floor_->scene.Name() != "Floor") {
        UpdateFloorText();
        return;
    }
    // The order of the tests matters: a tutorial never reaches the save file, and ContinueRun is
    // tried only once the file has been found continuable. If ContinueRun fails it has dropped its
    // state, and control falls through to a new run.
    if (Run().AttemptLoad && !Run().isTutorial && CanLoadFromFile() && ContinueRun()) {
        if (onContinued) {
            onContinued();
        }
        UpdateFloorText();
        return;
    }
    try {
        TheLog().Info("No save game file found. Generating a new level");
        if (onNewRun) {
            onNewRun();
        }
        CurrentGameState = std::make_shared<SaveGame>();
        CurrentGameState->CurrentFloor = 0;
        GenerateCurrentFloor();
        SaveCurrentGameState();
        Player::ResetInstance();
    } catch (const std::exception& error) {
        TheLog().Error(std::string("Could not start the run: ") + error.what());
    }
    UpdateFloorText();
}

void GameManager::GenerateCurrentFloor() {
    const std::int32_t index = CurrentGameState->CurrentFloor;
    FloorRequest request;
    request.floorIndex = index;
    request.tutorial = Run().isTutorial;
    request.finalGlory = IsAtOrAbove(GloryLevel::Final);
    // Without a player the first test settles it as true, and GetInstance is not called.
    request.healthPotionsInShop =
        !Player::isInitialized() || Player::GetInstance().shouldPutHealthPotionsInShop;
    floor_->level.LoadNewFloor(FloorGeneration::Instance().GenerateNewFloor(request), index);
}

void GameManager::Clear() {
    if (floor_ == nullptr) {
        return;
    }
    floor_->level.Clear();
    floor_->lighting.Clear();
}

// Needs a stored record for CurrentFloor and only logs when there is none: with three floors
// stored, index 2 loads and index 3 is refused. The sign is tested before the cast, since a
// negative index would turn into a huge unsigned one.
void GameManager::LoadCurrentFloor() {
    const std::int32_t index = CurrentGameState ? CurrentGameState->CurrentFloor : 0;
    const std::size_t count = CurrentGameState ? CurrentGameState->Floors.size() : 0;
    if (!CurrentGameState || index < 0 || static_cast<std::size_t>(index) >= count) {
        TheLog().Error("Can't load current floor! Current floor set to " + std::to_string(index) +
                       " but only " + std::to_string(count) + " floor(s) exist!");
        return;
    }
    floor_->level.LoadFromFloorObject(*CurrentGameState->Floors[index], index);
    TheLog().Info("Current floor: " + std::to_string(index));
}

// Checks floor_ and CurrentGameState on behalf of Descend, which uses both without testing them
// again.
void GameManager::GoDownOneFloor() {
    if (floor_ == nullptr || !CurrentGameState) {
        return;
    }
    Analytics::Instance().LevelComplete(CurrentGameState->CurrentFloor);
    floor_->level.RemoveCurrentCrosshair();
    floor_->scene.StartRoutine(Descend());
}

engine::Routine GameManager::Descend() {
    co_await FadeInLoadingScreen("Descending ...");
    // Must come before Clear, while the floor being left still stands in the scene.
    SaveCurrentGameState();
    Clear();
    CurrentGameState->CurrentFloor += 1;
    // Asked after the index has moved and before the new floor is saved. Leaving floor 2 with
    // three floors stored gives index 3, and 3 < 3 is false, so a floor is generated; had the hero
    // been on floor 3 before, four would be stored and the old one is loaded.
    const bool visited = CurrentGameState->HasCurrentFloor();
    if (visited) {
        LoadCurrentFloor();
    } else {
        GenerateCurrentFloor();
        SaveCurrentGameState();
    }
    floor_->placeHero();
    UpdateFloorText();
    TurnOffLoadingScreen();
    const std::int32_t index = CurrentGameState->CurrentFloor;
    if (visited) {
        Analytics::Instance().LevelStart(index);
    }
    // This and the unlock below belong to descending alone, so climbing back to these floors
    // triggers neither. Coming down to the floor again calls the handler again.
    if (index == kRatingFloor && onRatingFloorReached) {
        onRatingFloorReached();
    }
    if (index == kVikingUnlockFloor) {
        Achievements::Instance().DoUnlock(CharacterClass::Viking);
    }
}

// The floor text is refreshed even when no move follows. Floor 0 is the top, and stopping there
// keeps Ascend from taking the index to -1.
void GameManager::GoUpOneFloor() {
    UpdateFloorText();
    if (floor_ == nullptr || !CurrentGameState || CurrentGameState->CurrentFloor == 0) {
        return;
    }
    floor_->level.RemoveCurrentCrosshair();
    floor_->scene.StartRoutine(Ascend());
}

engine::Routine GameManager::Ascend() {
    Analytics::Instance().LevelComplete(CurrentGameState->CurrentFloor);
    co_await FadeInLoadingScreen("Ascending ...");
    SaveCurrentGameState();
    Clear();
    CurrentGameState->CurrentFloor -= 1;
    // Going up never generates: floors are stored in the order they are first reached, so the one
    // above already has its record.
    LoadCurrentFloor();
    floor_->placeHero();
    UpdateFloorText();
    TurnOffLoadingScreen();
    Analytics::Instance().LevelStart(CurrentGameState->CurrentFloor);
}

void GameManager::CurrentEncounterFinished() {
    // Granted before the scene is tested, so the experience counts even when no floor is attached.
    Player::GetInstance().experience += CalculateExperience();
    if (floor_ == nullptr) {
        return;
    }
    LevelStateManager& level = floor_->level;
    // Each fought monster leaves the floor from the cell it stands on now, which its group's map
    // follows: the battle may have found it a step away from where the group was picked.
    CurrentEncounters.ForEach([&level](GridPos picked, const std::shared_ptr<Encounter>& member) {
        std::optional<GridPos> standing;
        if (member->encounterSet) {
            member->encounterSet->ForEach([&](GridPos cell, const std::weak_ptr<Encounter>& m) {
                // An expired member locks to null and so never matches. The walk has no early
                // exit, so a cell already found is carried along.
                standing = m.lock() == member ? cell : standing;
            });
        }
        const GridPos cell = standing.value_or(picked);
        // Removes the monster only if this very object stands on the cell. One picked at (2,3)
        // whose group now has it at (2,4) is removed from (2,4), and a different monster on that
        // cell would be left alone.
        if (const auto* onFloor = level.Encounters().Find(cell); onFloor && *onFloor == member) {
            level.RemoveEncounter(cell);
        }
    });
}

void GameManager::UpdateFloorText() {
    if (floor_ == nullptr) {
        return;
    }
    const std::int32_t index = currentFloorIndex();
    floor_->screen.floorText.text = std::to_string(index + 1) + "/" + std::to_string(totalFloors);
    // The text counts from one while the songs are indexed from zero: index 0 of 10 shows "1/10"
    // and plays the first song. An index outside the range changes the text but starts no song.
    if (index >= 0 && index < totalFloors) {
        MusicMaker::Instance().PlayFloorSong(FloorSongs[static_cast<std::size_t>(index)]);
    }
}

// Takes the text by value because the routine lives on across its waits, when a caller's string
// could be gone. The panel is left up at the end, so whoever awaits this must call
// TurnOffLoadingScreen.
engine::Routine GameManager::FadeInLoadingScreen(std::string text) {
    if (floor_ == nullptr) {
        co_return;
    }
    // Ends the opening cover's claim on the panel; otherwise HeroPlacedOnLitFloor could hide it in
    // the middle of a move.
    coveringOpening_ = false;
    FloorScreen& screen = floor_->screen;
    screen.loadingText.text = std::move(text);
    screen.loadingScreen.visible = true;
    // The text is drawn on the panel, so it fades with it.
    for (int step = 0; step <= kFadeSteps; ++step) {
        // The first pass sets opacity 0 before any wait, so a panel left opaque by the last move
        // does not flash up. The cast keeps the division from being done in integers, which would
        // give 0 until the last step.
        screen.loadingScreen.opacity = static_cast<float>(step) / kFadeSteps;
        co_await engine::Wait{kFadeStep};
    }
    co_await engine::Wait{kFadeRest};
}

void GameManager::TurnOffLoadingScreen() {
    if (floor_ != nullptr) {
        floor_->screen.loadingScreen.visible = false;
    }
}

// Lifts the opening cover once, when the hero is placed and the floor is lit. A call that comes
// before the light changes nothing, so a later one can still lift it.
void GameManager::HeroPlacedOnLitFloor() {
    if (coveringOpening_ && floor_ != nullptr && floor_->lighting.Lit()) {
        coveringOpening_ = false;
        TurnOffLoadingScreen();
    }
}

}  // namespace vf
