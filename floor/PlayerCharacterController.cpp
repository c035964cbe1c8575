/*
 * Turns taps on the floor into the hero's walk and switches the scene between exploring and
 * battle. OnTap sifts the taps, ExecuteClick finds a path, and the coroutine Walk hands its cells
 * one by one to ActOn, which steps, opens, breaks, fights or shows a dialog according to what the
 * cell holds. Steps give the monsters their turn, and a group that reaches the hero starts a
 * battle through a hook set in the constructor. Clearing characterMoving ends a walk before its
 * next cell, while battleMode and isMenuShowing hold back input. A won battle comes back through
 * SwitchToFloorMode.
 */
#include "floor/PlayerCharacterController.h"

#include <cmath>

#include "audio/NoiseMaker.h"
#include "combat/CardManager.h"
#include "combat/WorldText.h"
#include "content/Player.h"
#include "core/Analytics.h"
#include "core/HealthBar.h"
#include "core/LevelUpNotice.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "dungeon/FloorGridPainter.h"
#include "dungeon/TileCatalogue.h"
#include "engine/Engine.h"
#include "explore/CameraController.h"
#include "explore/FloorUtils.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"
#include "explore/MonsterTurn.h"
#include "floor/FloorMenu.h"
#include "interact/dialogs/FloorDialogs.h"
#include "online/EncounterStats.h"
#include "progress/Achievements.h"
#include "progress/PastRun.h"
#include "run/FloorScreen.h"
#include "run/GameManager.h"

namespace vf {

namespace {

// The hero stands in front of the floor's tiles and beside the monsters.
constexpr int kHeroDrawOrder = 21;
// The chance that breaking something turns up a coin.
constexpr float kCoinChance = 0.333f;
// Seconds a walk's crosshair lingers after the walk ends.
constexpr double kCrosshairLinger = 0.5;
// Seconds after a battle or dialog before the camera recentres.
constexpr double kRecentreDelay = 0.05;
// World units above the hero where hints float.
constexpr float kHintHeight = 2;

GameManager& Run() {
    return World::Current().Instance<GameManager>();
}

// The world point at the centre of a possibly fractional cell position.
engine::Vec2 CentreOf(const engine::Grid& grid, engine::Vec2 cell) {
    // With an origin of 0 and cells of size 1, cell 3 gives 3.5 and the half step 3.5 gives 4.0,
    // the border between cells 3 and 4.
    return {grid.origin.x + (cell.x + 0.5f) * grid.cellSize,
            grid.origin.y + (cell.y + 0.5f) * grid.cellSize};
}

}  // namespace

PlayerCharacterController::PlayerCharacterController(Pieces pieces)
    : scene_(pieces.scene),
      level_(pieces.level),
      lighting_(pieces.lighting),
      camera_(pieces.camera),
      battle_(pieces.battle),
      screen_(pieces.screen),
      dialogs_(pieces.dialogs) {
    // Binding lets Instance() find this controller. The hooks and subscriptions below capture
    // this, so whatever is added here needs its counterpart in the destructor.
    World::Current().Bind(this);
    level_.monsterHooks.groupReachedHero = [this](const std::shared_ptr<EncounterSet>& group) {
        // The group must be set before the switch, because BattleTransition reads its members from
        // CurrentEncounters.
        Run().SetCurrentEncounters(*group);
        SwitchToBattleMode();
    };
    level_.monsterHooks.groupWoke = [this](GridPos cell) {
        // The walk is broken off so that the player can choose anew now that a group is awake.
        StopCharacterMoving();
        camera_.PanToCoords(cell);
    };
    battle_.onBattleWon = [this] { SwitchToFloorMode(); };
    // The camera gets a function and not the pointer, because UpdateAvatar destroys the hero's
    // entity and makes another.
    camera_.SetHeroSprite([this] { return hero_; });
    // The shop's wares never come to rest under the plates and icons of the screen.
    camera_.KeepClear([this] { return screen_.Covers(); },
                      [this] {
                          std::vector<engine::Rect> wares;
                          const engine::Grid& tiles = scene_.Tiles();
                          level_.Buyables().ForEach([&](GridPos cell, const std::string&) {
                              wares.push_back({tiles.CellCentre(cell.ToCell()),
                                               {tiles.cellSize, tiles.cellSize}});
                          });
                          return wares;
                      });
    levelUps_ = LevelUpNotice::Get().Subscribe([this](bool energy) { ShowLevelUpDialog(energy); });
    unlocks_ = Achievements::Instance().unlockDialogRequested.Subscribe(
        [this] { ShowUnlockClassDialog(); });
}

PlayerCharacterController::~PlayerCharacterController() {
    // The hooks hold this, so they are emptied whether or not the world still exists; the
    // subscriptions are given back only while it does.
    level_.monsterHooks = {};
    if (World::Exists()) {
        LevelUpNotice::Get().Unsubscribe(levelUps_);
        Achievements::Instance().unlockDialogRequested.Unsubscribe(unlocks_);
        World::Current().Unbind(this);
    }
}

PlayerCharacterController* PlayerCharacterController::Instance() {
    return World::Current().Find<PlayerCharacterController>();
}

GridPos PlayerCharacterController::PlayerCurrentCoords() const {
    return level_.heroCell;
}

engine::Micros PlayerCharacterController::NowMicros() const {
    return scene_.GetEngine().GetClock().NowMicros();
}

void PlayerCharacterController::Start() {
    characterMoving = false;
    breakingPot = false;
    remainingPath.clear();
    UpdateHealthBar();
    InstallGestures();
    // The hero's entity is made in moveCharacterToInitialLocation, here a quarter of a second
    // later. Until it is first made hero_ may be null, which is why the gestures and StepOnto test
    // it.
    scene_.StartRoutine(engine::After(0.25, [this] { moveCharacterToInitialLocation(); }));
}

// Must alternate with RemoveGestures: BattleTransition takes the handlers away and
// SwitchToFloorMode puts them back. Two installs in a row would make one tap act twice.
void PlayerCharacterController::InstallGestures() {
    auto& input = scene_.Input();
    // The camera takes gestures only while the hero explores.
    const auto onFloor = [this](void (CameraController::*handle)(const engine::Gesture&)) {
        // The returned handler reads the flags at the time of each gesture, so opening a menu
        // stops the camera without reinstalling anything.
        return [this, handle](const engine::Gesture& gesture) {
            // A menu or dialog over the floor keeps its drags: the floor must not pan beneath.
            if (!battleMode && hero_ != nullptr && !isMenuShowing) {
                (camera_.*handle)(gesture);
            }
        };
    };
    gestureIds_.push_back(input.OnAnyGesture(onFloor(&CameraController::HandleAnyGesture)));
    gestureIds_.push_back(input.OnTap([this](const engine::Gesture& gesture) {
        if (gesture.state == engine::GestureState::Ended) {
            OnTap(gesture.point);
        }
    }));
    gestureIds_.push_back(input.OnPinch(onFloor(&CameraController::HandlePinch)));
    gestureIds_.push_back(input.OnLongPress(engine::Gestures::TapMaxSeconds,
                                            onFloor(&CameraController::HandleLongPress)));
}

void PlayerCharacterController::RemoveGestures() {
    for (const auto id : gestureIds_) {
        scene_.Input().Remove(id);
    }
    gestureIds_.clear();
}

// Only entities in screen space count as widgets. Those in the world, such as a hint over the
// hero, let the tap through to the floor.
bool PlayerCharacterController::TouchesAWidget(engine::Vec2 screenPoint) const {
    for (engine::Entity* entity : scene_.EntitiesAt(screenPoint)) {
        if (entity->GetSpace() == engine::Space::Screen) {
            return true;
        }
    }
    return false;
}

void PlayerCharacterController::OnTap(engine::Vec2 screenPoint) {
    if (battleMode) {
        return;
    }
    const engine::Micros now = NowMicros();
    // The clock counts microseconds and minTimeBetweenTaps milliseconds, so a gap of 200 would be
    // compared as 200000. A tap that comes too soon leaves lastTimeTapped alone, so hasty tapping
    // does not lengthen the wait.
    if (now - lastTimeTapped < minTimeBetweenTaps * 1000) {
        return;
    }
    lastTimeTapped = now;
    // The two icons are asked before the test for menus and widgets below, so that test cannot
    // swallow their taps. The settings icon gives way only to an open player menu.
    if (screen_.settingsIcon.Shown() && screen_.settingsIcon.Contains(screenPoint) &&
        !dialogs_.playerMenu.IsShowing()) {
        NoiseMaker::Instance().Play("Button");
        if (settingsMenu != nullptr) {
            isMenuShowing = true;
            settingsMenu->Show();
        }
        return;
    }
    if (screen_.playerIcon.Shown() && screen_.playerIcon.Contains(screenPoint)) {
        NoiseMaker::Instance().Play("Button");
        dialogs_.playerMenu.Show();
        return;
    }
    // Panels and dialogs over the floor keep their touches.
    if (isMenuShowing || dialogs_.Covers(screenPoint) || TouchesAWidget(screenPoint)) {
        return;
    }
    const engine::Vec2 world = scene_.ScreenToWorld(screenPoint);
    const GridPos cell{scene_.Tiles().WorldToCell(world)};
    // A tap can land beyond the cells the level stores, so it is dropped before anything is looked
    // up by cell.
    if (!LevelStateManager::Stores(cell)) {
        return;
    }
    ExecuteClick(cell);
}

void PlayerCharacterController::ExecuteClick(GridPos cell) {
    level_.RemoveCurrentCrosshair();
    // A tap during a walk only stops it, and the walk ends once the step in progress is done.
    // Choosing another goal takes a further tap.
    if (characterMoving) {
        characterMoving = false;
        return;
    }
    if (!lighting_.PlayerCanSee(cell)) {
        return;
    }
    // The crosshair is set even when the path turns out empty; the end of Walk clears it in either
    // case.
    level_.SetCrosshair(cell);
    const auto path = FloorUtils::Instance().FindPath(level_.heroCell, cell);
    remainingPath.assign(path.begin(), path.end());
    characterMoving = true;
    scene_.StartRoutine(Walk());
}

engine::Routine PlayerCharacterController::Walk() {
    // An empty path means waiting in place: the monsters take a turn, and a hero standing on a
    // ware is offered it again unless that turn began a battle.
    if (remainingPath.empty()) {
        level_.TakeMonsterTurn();
        if (!battleMode && level_.Grid().Type(level_.heroCell) == FunctionalType::BuyableItem) {
            dialogs_.buy.Show(level_.heroCell);
        }
    }
    bool goOn = true;
    // Two switches end the loop: ActOn clears goOn when the cell itself ends the walk, while a
    // tap, a waking group or a battle clears characterMoving from outside. Both are read before
    // each cell, so a step once begun is finished.
    while (goOn && !remainingPath.empty() && characterMoving) {
        const GridPos cell = remainingPath.front();
        // The cell leaves the path before it is acted on, so in ActOn an empty remainingPath means
        // that this is the last cell.
        remainingPath.pop_front();
        co_await ActOn(cell, goOn);
    }
    // The end of a walk is the same as being stopped: the crosshair lingers a moment.
    StopCharacterMoving();
}

engine::Routine PlayerCharacterController::ActOn(GridPos cell, bool& goOn) {
    // Monsters come before the tile's type, since the cell under a monster has a type of its own
    // and would otherwise be stepped onto.
    if (level_.Encounters().contains(cell)) {
        goOn = false;
        StartBattleWith(cell);
        co_return;
    }
    switch (level_.Grid().Type(cell)) {
        case FunctionalType::None:
            co_await StepOnto({static_cast<float>(cell.x), static_cast<float>(cell.y)});
            break;
        case FunctionalType::Door: {
            Door* door = level_.Doors().Find(cell);
            // A locked door ends the walk without a step, so the monsters get no turn.
            if (door != nullptr && door->locked) {
                goOn = false;
                co_return;
            }
            if (door != nullptr && !door->open) {
                NoiseMaker::Instance().Play("Open Door");
                // The door is opened before the step, because StepOnto works out the lighting and
                // should find it open.
                level_.OpenDoor(cell);
            }
            co_await StepOnto({static_cast<float>(cell.x), static_cast<float>(cell.y)});
            break;
        }
        case FunctionalType::Entrance:
            goOn = false;
            // Going back up is asked first: a floor is seldom left upward on purpose. The first
            // floor's stairs lead nowhere.
            if (const auto& state = Run().CurrentGameState; state && state->CurrentFloor > 0) {
                dialogs_.stairsUp.Show(state->CurrentFloor, [] {
                    Run().GoUpOneFloor();
                    NoiseMaker::Instance().PlayRandomMagicSound();
                });
            }
            break;
        case FunctionalType::Exit:
            goOn = false;
            Run().GoDownOneFloor();
            NoiseMaker::Instance().PlayRandomMagicSound();
            break;
        case FunctionalType::Breakable:
            goOn = false;
            level_.BreakFurniture(cell);
            // The routine makes two half steps, each with a monster turn of its own, so with the
            // turn below breaking something costs three.
            co_await BreakingRoutine(cell);
            level_.TakeMonsterTurn();
            break;
        case FunctionalType::Treasure:
            co_await ChestRoutine(cell);
            break;
        case FunctionalType::Altar:
            dialogs_.altar.SetValues(level_.altar());
            break;
        case FunctionalType::BuyableItem:
            co_await StepOnto({static_cast<float>(cell.x), static_cast<float>(cell.y)});
            // A ware is offered only where the walk ends; a path that merely crosses it goes on.
            // The signpost below works the same way.
            if (remainingPath.empty()) {
                dialogs_.buy.Show(cell);
            }
            break;
        case FunctionalType::Shopkeeper:
            dialogs_.remove.Show(Player::GetInstance().nextRemoveCardCost);
            break;
        case FunctionalType::Signpost:
            co_await StepOnto({static_cast<float>(cell.x), static_cast<float>(cell.y)});
            if (remainingPath.empty()) {
                dialogs_.sign.ShowSign(cell);
            }
            break;
        default:
            break;
    }
}

void PlayerCharacterController::StartBattleWith(GridPos monsterCell) {
    const auto* monster = level_.Encounters().Find(monsterCell);
    if (monster == nullptr || !(*monster)->encounterSet) {
        return;
    }
    const auto& group = *(*monster)->encounterSet;
    // A guarded final figure cannot be fought yet. ActOn has already cleared goOn, so the walk
    // simply ends beside it.
    if (MonsterTurn::IsGuardedFinalFigure(group, level_.Encounters())) {
        return;
    }
    Run().SetCurrentEncounters(group);
    SwitchToBattleMode();
}

// Takes a fractional position because a bump moves the hero half a cell. The order matters: the
// hero's cell changes first, then the monsters answer to it, then the light follows, and the
// picture slides last, when the outcome of the step is settled.
engine::Routine PlayerCharacterController::StepOnto(engine::Vec2 position) {
    NoiseMaker::Instance().PlayWalkingSound();
    Tracker::IncrementTilesWalked();
    const GridPos from = level_.heroCell;
    if (hero_ != nullptr) {
        // A negative scale.x faces right. Going from column 3 to 4 differs by 1 and turns the
        // picture, while a half step to 3.5 differs by 0.5 and leaves it. Taking abs first keeps a
        // second step the same way from flipping it back.
        if (position.x - static_cast<float>(from.x) == 1) {
            hero_->scale.x = -std::abs(hero_->scale.x);
        } else if (position.x - static_cast<float>(from.x) == -1) {
            hero_->scale.x = std::abs(hero_->scale.x);
        }
    }
    // Truncated toward zero: the half step of a bump may land the hero on the bumped cell.
    const GridPos truncated{static_cast<std::int32_t>(position.x),
                            static_cast<std::int32_t>(position.y)};
    // From column 3, a bump towards 4 gives 3.5 and stays in cell 3, but one towards 2 gives 2.5
    // and makes cell 2 the hero's until the step back.
    if (truncated != from) {
        level_.heroCell = truncated;
    }
    level_.TakeMonsterTurn();
    lighting_.UpdateLighting(level_.heroCell);
    if (hero_ != nullptr) {
        const engine::Vec2 target =
            CentreOf(scene_.Tiles(), position) + LevelStateManager::ArtOffset;
        co_await FloorUtils::Instance().MoveFloorObject(*hero_, target, 1);
    }
}

// Bumps the hero half way into the cell and back, clearing the picture in between, at the moment
// of contact. It serves furniture and opened chests alike. While breakingPot is set, Update leaves
// the camera still.
engine::Routine PlayerCharacterController::BreakingRoutine(GridPos cell) {
    breakingPot = true;
    // Home is kept from the start because the first half step may change heroCell, and the way
    // back must end where the hero stood.
    const GridPos home = level_.heroCell;
    const engine::Vec2 from{static_cast<float>(home.x), static_cast<float>(home.y)};
    const engine::Vec2 halfWay{from.x + static_cast<float>(cell.x - home.x) / 2,
                               from.y + static_cast<float>(cell.y - home.y) / 2};
    co_await StepOnto(halfWay);
    level_.Layers().furniture->Clear(cell.ToCell());
    co_await StepOnto(from);
    auto& random = scene_.GetEngine().GlobalRandom();
    if (random.Range(0.0f, 1.0f) < kCoinChance) {
        Player::GetInstance().gold += 1;
        WorldText::MakeNewInstance(scene_.WorldRoot(),
                                   CentreOf(scene_.Tiles(), from) + engine::Vec2{0, 0.6f})
            .SetGoldGain(1);
        NoiseMaker::Instance().Play("Small Coins");
    }
    // ActOn steps onto cells of type None, so from here on the hero can walk over the place.
    level_.SetType(cell, FunctionalType::None);
    breakingPot = false;
}

engine::Routine PlayerCharacterController::ChestRoutine(GridPos cell) {
    Treasure* treasure = level_.Treasures().Find(cell);
    // A chest is opened on the first visit and broken on the next. A cell without a chest record
    // is broken as well.
    if (treasure == nullptr || treasure->open) {
        level_.Treasures().Remove(cell);
        NoiseMaker::Instance().PlayBreakingSound("bonepile");
        co_await BreakingRoutine(cell);
        level_.TakeMonsterTurn();
        co_return;
    }
    // The monsters move before the chest opens. If that starts a battle, the chest stays shut and
    // can be opened afterwards.
    level_.TakeMonsterTurn();
    if (battleMode) {
        co_return;
    }
    treasure->open = true;
    level_.ShowOpenedChest(cell);
    dialogs_.treasure.Show(cell);
    NoiseMaker::Instance().Play("Open Chest");
    level_.RemoveCurrentCrosshair();
}

void PlayerCharacterController::StopCharacterMoving() {
    characterMoving = false;
    scene_.StartRoutine(engine::After(kCrosshairLinger, [this] {
        // A new walk may have begun during the delay, and the crosshair on the floor would then be
        // its own, so it is left alone.
        if (!characterMoving) {
            level_.RemoveCurrentCrosshair();
        }
    }));
}

void PlayerCharacterController::SwitchToBattleMode() {
    // A group can reach the hero while a battle is already being prepared; this check keeps a
    // second transition from starting.
    if (battleMode) {
        return;
    }
    characterMoving = false;
    // Set at once, before the loading screen has faded in, so that taps and camera gestures are
    // refused during the transition.
    battleMode = true;
    Run().SaveToFile();
    level_.ClearAwokenSymbols();
    scene_.StartRoutine(BattleTransition());
}

engine::Routine PlayerCharacterController::BattleTransition() {
    const auto members = Run().CurrentEncounters.Entries();
    // Only the first member is looked at: meeting the final figure wins the run without a battle.
    // The test for an empty list must come first, as front() needs an element.
    if (!members.empty() && members.front().second->EnemyName == MonsterTurn::FinalFigureName) {
        WinRun();
        co_return;
    }
    level_.RemoveCurrentCrosshair();
    NoiseMaker::Instance().PlayRandomMagicSound();
    // Waiting for the fade keeps the change of screens hidden. The gestures go, the floor's
    // widgets vanish and the battle is set up before the loading screen is lifted.
    co_await Run().FadeInLoadingScreen("Prepare for battle!");
    RemoveGestures();
    screen_.root.visible = false;
    battle_.StartBattle();
    UpdateHealthBar();
    Run().TurnOffLoadingScreen();
}

void PlayerCharacterController::WinRun() {
    const std::int32_t floorIndex =
        Run().CurrentGameState ? Run().CurrentGameState->CurrentFloor : 0;
    Analytics::Instance().LevelComplete(floorIndex);
    Analytics::Instance().GameOver();
    EncounterStats::Instance().LogVictory();
    Player::GetInstance().didWin = true;
    PastRun::RecordWonRun(floorIndex);
    // After the record, so what follows the win finds it.
    if (onRunWon) {
        onRunWon();
    }
}

void PlayerCharacterController::SwitchToFloorMode() {
    // The encounter is closed before saving, so the saved run does not stand in a battle that has
    // been won.
    Run().CurrentEncounterFinished();
    Run().SaveToFile();
    battleMode = false;
    battle_.HideBattle();
    screen_.root.visible = true;
    InstallGestures();
    CenterCamera();
    UpdateHealthBar();
    Player& player = Player::GetInstance();
    // A threshold of 0 means no level to gain; without the first test, 0 experience would already
    // pass as enough.
    if (player.experienceUntilNextLevel > 0 &&
        player.experience >= player.experienceUntilNextLevel) {
        player.LevelUp();
    }
    // The time is set one interval ahead, so OnTap ignores taps for two intervals: with 200
    // milliseconds, until 400 from now. A tap meant for the closing screen thus does not send the
    // hero walking.
    lastTimeTapped = NowMicros() + minTimeBetweenTaps * 1000;
    RecentreSoon();
}

// Static, so that dialogs can call it without holding the hero; it does nothing when no controller
// is bound. The health bar is redrawn because the dialog may have changed the hero's health.
void PlayerCharacterController::SwitchBack() {
    PlayerCharacterController* self = Instance();
    if (self == nullptr) {
        return;
    }
    self->isMenuShowing = false;
    self->UpdateHealthBar();
    self->lastTimeTapped = self->NowMicros() + minTimeBetweenTaps * 1000;
    self->RecentreSoon();
}

void PlayerCharacterController::RecentreSoon() {
    camera_.CenterOnHeroAfter(kRecentreDelay);
}

// Replaces the entity, so a pointer to the old one must not be kept across this call. The caller
// also has to place the new one, since only its picture and drawing are set here.
void PlayerCharacterController::UpdateAvatar() {
    if (hero_ != nullptr) {
        hero_->Destroy();
    }
    hero_ = &scene_.WorldRoot().AddChild("Hero");
    hero_->picture = "Characters/" + Player::GetInstance().getAvatarFilename();
    hero_->drawOrder = kHeroDrawOrder;
    hero_->hitTestable = false;
}

void PlayerCharacterController::moveCharacterToInitialLocation() {
    // Must come first: it fills hero_, which the lines below use without a test.
    UpdateAvatar();
    const GridPos cell = level_.heroCell;
    hero_->position = scene_.Tiles().CellCentre(cell.ToCell()) + LevelStateManager::ArtOffset;
    CenterCamera();
    lighting_.UpdateLighting(cell);
    Run().HeroPlacedOnLitFloor();
    // The hint takes its place from the hero's position, so it is shown only after the hero has
    // been set down.
    if (GameManager::Run().isTutorial) {
        ShowHelpfulMessage(TutorialHint, 10);
    }
}

void PlayerCharacterController::CenterCamera() {
    camera_.CenterOnHero();
}

void PlayerCharacterController::ShowLevelUpDialog(bool energyIncreased) {
    dialogs_.levelUp.Show(energyIncreased);
}

void PlayerCharacterController::HideLevelUpDialog() {
    dialogs_.levelUp.Hide();
}

void PlayerCharacterController::ShowUnlockClassDialog() {
    dialogs_.unlockClass.Show();
}

void PlayerCharacterController::UpdateHealthBar() {
    const Player& player = Player::GetInstance();
    HealthBar::Show(screen_.healthBar, player.health, player.maxHealth);
}

void PlayerCharacterController::ShowHelpfulMessage(const std::string& message, double seconds) {
    if (hero_ == nullptr) {
        return;
    }
    engine::Entity& hint = scene_.WorldRoot().AddChild("HelpfulMessage");
    hint.position = hero_->position + engine::Vec2{0, kHintHeight};
    hint.size = {0, 0};
    hint.text = message;
    hint.textStyle.size = 0.4f;
    hint.textStyle.color = {250, 240, 210, 255};
    hint.drawOrder = 60;
    hint.hitTestable = false;
    // The timer is started among the hint's own routines and not the scene's, which ties it to the
    // entity its lambda refers to.
    scene_.GetEngine().Routines().Start(hint.Routines(),
                                        engine::After(seconds, [&hint] { hint.Destroy(); }));
}

void PlayerCharacterController::Update(float wheelDelta) {
    // The camera follows a walk frame by frame, but not the bump of breaking something, which
    // would rock the view to and fro.
    if (characterMoving && !breakingPot) {
        CenterCamera();
    }
    if (!battleMode) {
        camera_.Update(wheelDelta, isMenuShowing);
    }
    // The check may ask for the unlock dialog through the subscription made in the constructor, so
    // it waits until no menu or battle is in the way.
    if (!isMenuShowing && !battleMode) {
        Achievements::Instance().CheckClassUnlocked();
    }
}

}  // namespace vf
