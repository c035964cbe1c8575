#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Geometry.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace vf {

class CameraController;
class CardManager;
class FloorDialogs;
class FloorMenu;
class FloorScreen;
class LevelStateManager;
class LightingManager;

// Turns the player's touches on the floor into the hero's walk, cell by cell, and reacts to what
// the hero reaches: floor, doors, stairs, chests, breakable objects, wares, the shopkeeper,
// signposts, the altar and monsters. Every step gives the monsters a turn and updates the fog.
// It also switches the floor scene between exploring and battle.
class PlayerCharacterController {
  public:
    // Milliseconds that must pass between two accepted taps.
    static constexpr engine::Micros minTimeBetweenTaps = 100;
    // The hint shown when the tutorial's hero is placed.
    static constexpr const char* TutorialHint = "Tap the screen\nto move!";

    // The pieces of the floor scene the hero's controller works with.
    struct Pieces {
        engine::Scene& scene;
        LevelStateManager& level;
        LightingManager& lighting;
        CameraController& camera;
        CardManager& battle;
        FloorScreen& screen;
        FloorDialogs& dialogs;
    };

    // Becomes the world's controller; the hero is placed 0.25 s after the scene starts.
    explicit PlayerCharacterController(Pieces pieces);
    ~PlayerCharacterController();
    PlayerCharacterController(const PlayerCharacterController&) = delete;
    PlayerCharacterController& operator=(const PlayerCharacterController&) = delete;

    // The controller of the current floor scene, or null.
    static PlayerCharacterController* Instance();

    // Registers the gestures and, a quarter of a second later, places the hero.
    void Start();
    // Every frame: the camera follows a walking hero and drifts back when idle.
    void Update(float wheelDelta);

    // A monster group reached the hero, or the hero a group: fight it (or, for the final figure,
    // win the run).
    void SwitchToBattleMode();
    // A won battle is over: back to the floor.
    void SwitchToFloorMode();
    // Every dialog and menu calls this as it closes.
    static void SwitchBack();
    // Ends the walk after the current step.
    void StopCharacterMoving();
    // Places the hero after a floor was loaded or generated.
    void moveCharacterToInitialLocation();
    void UpdateHealthBar();
    // The level-up notice, with the energy line when maximum energy rose.
    void ShowLevelUpDialog(bool energyIncreased);
    void HideLevelUpDialog();
    // The announcement of a class just unlocked.
    void ShowUnlockClassDialog();
    // A text just above the hero for a while.
    void ShowHelpfulMessage(const std::string& message, double seconds);
    // The camera on the hero.
    void CenterCamera();
    void UpdateAvatar();
    // Handles a tap at a screen point as the tap gesture's end would.
    void OnTap(engine::Vec2 screenPoint);

    // The cell the hero stands on (its sprite may still be sliding there).
    GridPos PlayerCurrentCoords() const;
    // The hero's figure, or null before the hero is placed.
    engine::Entity* Hero() const { return hero_; }

    // A menu or modal dialog covers the floor; taps on the floor are ignored.
    bool isMenuShowing = false;
    // The cells still to walk, first next.
    std::deque<GridPos> remainingPath;
    // A walk is under way; clearing it ends the walk after the current step.
    bool characterMoving = false;
    // The hero is in the bump of breaking something (the camera does not follow).
    bool breakingPot = false;
    // A battle is starting or running.
    bool battleMode = false;
    // Game time of the last accepted tap, in whole microseconds so that a gap of exactly
    // minTimeBetweenTaps is never judged a hair short.
    engine::Micros lastTimeTapped = -minTimeBetweenTaps * 1000;

    // The settings menu the settings icon opens, when the scene has one.
    FloorMenu* settingsMenu = nullptr;
    // What reaching the final figure hands over to: the victory.
    std::function<void()> onRunWon;

  private:
    void InstallGestures();
    void RemoveGestures();
    void ExecuteClick(GridPos cell);
    bool TouchesAWidget(engine::Vec2 screenPoint) const;
    engine::Routine Walk();
    // What reaching a cell of the path does; false ends the walk.
    engine::Routine ActOn(GridPos cell, bool& goOn);
    engine::Routine StepOnto(engine::Vec2 position);
    engine::Routine BreakingRoutine(GridPos cell);
    engine::Routine ChestRoutine(GridPos cell);
    engine::Routine BattleTransition();
    void WinRun();
    void StartBattleWith(GridPos monsterCell);
    void RecentreSoon();
    engine::Micros NowMicros() const;

    engine::Scene& scene_;
    LevelStateManager& level_;
    LightingManager& lighting_;
    CameraController& camera_;
    CardManager& battle_;
    FloorScreen& screen_;
    FloorDialogs& dialogs_;
    engine::Entity* hero_ = nullptr;
    std::vector<engine::Gestures::Id> gestureIds_;
    int levelUps_ = 0;
    int unlocks_ = 0;
};

}  // namespace vf
