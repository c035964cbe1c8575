/*
 * Runs the two screens that follow a victory. The first deletes the save file, records the win and
 * announces a newly unlocked glory level; its button leads to the credits. The credits roll
 * upwards in a routine while their own button stays usable, and that button loads the "YouDied"
 * scene.
 */
#include "audio/MusicMaker.h"
#include "audio/NoiseMaker.h"
#include "content/Player.h"
#include "engine/Engine.h"
#include "progress/GloryTracker.h"
#include "progress/SaveFiles.h"
#include "run/GameManager.h"
#include "ui/Credits.h"
#include "ui/EndOfRunScenes.h"
#include "ui/PanelSlide.h"
#include "ui/Widgets.h"

namespace vf {

YouWonSceneManager::YouWonSceneManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void YouWonSceneManager::Start() {
    SaveFiles::DeleteSaveFile();
    const auto characterClass = Player::GetInstance().characterClass;
    const auto level = GameManager::Run().currentGloryLevel;
    auto& text =
        MakeLabel(ScreenRoot(), "text",
                  level == GloryLevel::Final ? finalFinalBossText : victoryText, {270, 300}, 28);
    text.textStyle.wrapWidth = 480;
    auto& banner = MakeLabel(ScreenRoot(), "newGloryLevelUnlocked", "New glory level unlocked!",
                             {270, 560}, 34);
    banner.textStyle.color = {250, 210, 90, 255};
    helmets_ = std::make_unique<HelmetsController>(banner, engine::Vec2{0, 70}, 48);
    // The call has to run for every victory, as it records the win; its result decides whether the
    // banner shows. A level with the value 2 then shows 3 helmets.
    banner.visible = GloryTracker::RecordVictory(characterClass, level);
    if (banner.visible) {
        helmets_->SetHelmetsVisible(static_cast<int>(level) + 1);
    }
    auto& proceed = MakeButton(ScreenRoot(), "ProceedButton", "Proceed", {270, 820});
    buttons_.Add(proceed, [this] { ProceedButtonClicked(); });
    // Comes after the widgets are made, because it moves only those already under the root.
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());
    NoiseMaker::Instance().Play("You Won");
}

void YouWonSceneManager::ProceedButtonClicked() {
    GetEngine().Scenes().LoadInBackground("EndCredits");
}

EndCreditsManager::EndCreditsManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

// The height in menu units, not screen units. Only newlines count as line ends: 10 lines at size
// 16 give 10 * 16 * 1.3 = 208 screen units, which are then divided by MenuUnit.
float EndCreditsManager::BlockHeight() const {
    const auto lines = std::count(creditsText->text.begin(), creditsText->text.end(), '\n') + 1;
    return static_cast<float>(lines) * creditsText->textStyle.size * 1.3f / MenuUnit;
}

void EndCreditsManager::Start() {
    MusicMaker::Instance().Play(MusicMaker::Theme);
    const auto& screen = GetEngine().GetScreen();
    creditsText = &MakeLabel(ScreenRoot(), "creditsText", CreditsText(),
                             {270, static_cast<float>(screen.height)}, 16);
    creditsText->textStyle.wrapWidth = 520;
    // Placed with BottomShift instead of CentreOnTallScreen, which would also move the credits
    // away from the screen's lower edge where they start.
    auto& proceed =
        MakeButton(ScreenRoot(), "ProceedButton", "Proceed", {270, 900 + BottomShift(screen)});
    proceed.drawOrder = 5;
    buttons_.Add(proceed, [this] { ProceedButtonClicked(); });
    StartRoutine(Roll());
}

// Each position is worked out from the starting one, so rounding does not build up. The last step
// is cut to end exactly at the height: with a height of 10 and steps of 4, risen_ goes 4, 8, 10.
engine::Routine EndCreditsManager::Roll() {
    co_await engine::Wait{StartDelay};
    const float top = creditsText->position.y;
    const float height = BlockHeight();
    while (risen_ < height) {
        co_await engine::Wait{RollSeconds};
        risen_ = std::min(height, risen_ + RollStep);
        creditsText->position.y = top - risen_ * MenuUnit;
    }
}

void EndCreditsManager::ProceedButtonClicked() {
    GetEngine().Scenes().LoadInBackground("YouDied");
}

}  // namespace vf
