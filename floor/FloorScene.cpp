/*
 * Builds the pieces of the floor scene and ties them to the run's GameManager and the
 * ReplayRecorder, both reached through World. The constructor makes each piece after those it
 * refers to. Start makes a new GameManager, hangs the callbacks for death, victory, saving and new
 * or continued runs, and only then starts the run, so that whatever StartRun reports finds its
 * handler in place. From there the hero drives the floor, and Update passes it the wheel. When a
 * run ends, its recording is finished before the closing scene is asked for.
 */
#include "floor/FloorScene.h"

#include <utility>

#include "combat/CardManager.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "explore/CameraController.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"
#include "floor/FloorMenu.h"
#include "floor/LevelController.h"
#include "floor/PlayerCharacterController.h"
#include "interact/dialogs/FloorDialogs.h"
#include "online/Config.h"
#include "progress/DailyAttempt.h"
#include "progress/PastRun.h"
#include "replay/ReplayRecorder.h"
#include "replay/RunHash.h"
#include "run/FloorScreen.h"
#include "run/GameManager.h"

namespace vf {

FloorScene::FloorScene(engine::Engine& engine) : Scene(engine, SceneName) {
    const auto& size = engine.GetScreen();
    screen_ = std::make_unique<FloorScreen>(ScreenRoot(), static_cast<float>(size.width),
                                            static_cast<float>(size.height));
    // The order follows the references: lighting needs the level, the dialogs need the scene and
    // the level, and the hero needs all the pieces before it. The members are declared in the same
    // order, so destruction runs backwards and the hero goes before what it refers to.
    level_ = std::make_unique<LevelStateManager>(*this);
    lighting_ = std::make_unique<LightingManager>(*level_);
    camera_ = std::make_unique<CameraController>(*this);
    battle_ = std::make_unique<CardManager>(*this);
    // The hooks look the hero up when they are called, because hero_ is still null while the
    // dialogs are being built.
    dialogs_ = std::make_unique<FloorDialogs>(
        *this, *level_,
        FloorHooks{[] {
                       if (auto* hero = PlayerCharacterController::Instance()) {
                           hero->isMenuShowing = true;
                       }
                   },
                   [] { PlayerCharacterController::SwitchBack(); }});
    hero_ = std::make_unique<PlayerCharacterController>(PlayerCharacterController::Pieces{
        *this, *level_, *lighting_, *camera_, *battle_, *screen_, *dialogs_});
    levelLabel_ = std::make_unique<LevelController>(*screen_, *hero_);
    host_ = std::make_unique<FloorHost>(FloorHost{
        *this, *level_, *lighting_, *screen_, [this] { hero_->moveCharacterToInitialLocation(); }});
}

// This body runs before the members are destroyed, so host_ is still alive when the manager lets
// go of it.
FloorScene::~FloorScene() {
    if (World::Exists()) {
        if (auto* recorder = World::Current().Find<replay::ReplayRecorder>()) {
            recorder->DetachFrom(*this);
        }
        if (auto* manager = World::Current().Find<GameManager>()) {
            manager->DetachFloor(host_.get());
        }
    }
}

// The scene owns the menu and the hero only borrows a pointer, which must be renewed whenever the
// menu is replaced.
void FloorScene::SetSettingsMenu(std::unique_ptr<FloorMenu> menu) {
    settings_ = std::move(menu);
    hero_->settingsMenu = settings_.get();
}

void FloorScene::SetRatingRequest(std::unique_ptr<FloorMenu> request) {
    rating_ = std::move(request);
}

void FloorScene::Start() {
    // Each load of the floor scene has a run controller of its own.
    auto& manager = World::Current().Emplace(std::make_unique<GameManager>());
    manager.AttachFloor(host_.get());
    auto& recorder = World::Current().Instance<replay::ReplayRecorder>();
    battle_->onPlayerDeath = [this, &recorder] {
        FinishRecording(recorder);
        GetEngine().Scenes().LoadInBackground("YouDied");
    };
    hero_->onRunWon = [this, &recorder] {
        FinishRecording(recorder);
        GetEngine().Scenes().LoadInBackground("YouWon");
    };
    manager.onNewRun = [this, &recorder] {
        Config::GenerateNewRunID();
        // The exchange reads the date and clears it in one step, before the tutorial check, so one
        // daily choice marks one run at most and a tutorial uses it up too.
        const int dailyDate = std::exchange(GameManager::Run().dailyDate, 0);
        if (GameManager::Run().isTutorial) {
            recorder.Forget();
            return;
        }
        if (dailyDate != 0) {
            DailyAttempt::MarkRun(StoredPreferences::Current(), Config::GetRunID());
        }
        recorder.BeginRun(GetEngine(), *this, dailyDate);
    };
    manager.onSaved = [&recorder](const SaveGame&, std::span<const std::uint8_t> graph,
                                  engine::Durability durability) {
        recorder.Checkpoint(replay::HashGraph(graph), durability);
    };
    manager.onContinued = [this, &manager, &recorder] {
        recorder.ResumeRun(GetEngine(), *this, replay::HashRun(*manager.CurrentGameState));
    };
    manager.onRatingFloorReached = [this] {
        if (rating_ != nullptr) {
            rating_->Show();
            // Exploration waits while the request is open.
            hero_->isMenuShowing = hero_->isMenuShowing || rating_->IsShowing();
        }
    };
    manager.StartRun();
    hero_->Start();
    levelLabel_->Refresh();
}

void FloorScene::FinishRecording(replay::ReplayRecorder& recorder) {
    auto* manager = World::Current().Find<GameManager>();
    const auto& record = PastRun::MostRecent();
    // Without a manager, a state and a record there is nothing to finish the replay with, so the
    // recorder is only detached.
    if (manager == nullptr || !manager->CurrentGameState || !record) {
        recorder.Detach();
        return;
    }
    manager->SaveCurrentGameState();
    recorder.Finish(*record, replay::HashRun(*manager->CurrentGameState));
}

void FloorScene::Update() {
    hero_->Update(Input().TakeWheel());
}

}  // namespace vf
