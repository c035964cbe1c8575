/*
 * Shows how a run ended, whether won or lost. Start reads the player, the run and the encounter
 * count, puts the backdrop, the hero and the framed panel on the screen, lays the result lines
 * over the panel and then deletes the saved run. The Proceed button leads on to the scene where
 * the score is entered.
 */
#include "audio/NoiseMaker.h"
#include "content/Player.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "progress/SaveFiles.h"
#include "run/GameManager.h"
#include "ui/EndOfRunScenes.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

// The floor the run ended on; 0 when no run record was made.
std::int32_t FloorIndex() {
    const auto* manager = World::Current().Find<GameManager>();
    return manager && manager->CurrentGameState ? manager->CurrentGameState->CurrentFloor : 0;
}

// The result lines are drawn at one above this order, so they appear on the panel and not behind
// it.
constexpr int ResultsPanelOrder = 5;

// The main menu's stone behind everything, the hero's figure (fallen after a death) and a framed
// panel holding the result lines, so the screen looks like the rest of the game.
void AddResultsBackdrop(engine::Scene& scene, const Player& player) {
    const auto& screen = scene.GetEngine().GetScreen();
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    auto& backdrop = scene.ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "UI/MenuBackground";
    backdrop.position = size / 2;
    backdrop.size = size;
    backdrop.drawOrder = -10;
    backdrop.hitTestable = false;
    auto& hero = scene.ScreenRoot().AddChild("HeroFigure");
    hero.picture = "Characters/" + player.getAvatarFilename();
    hero.position = {270, 230};
    hero.size = {120, 120};
    hero.hitTestable = false;
    if (!player.didWin) {
        hero.rotation = -90;
        hero.tint = {150, 140, 150, 255};
    }
    auto& panel = MakePanel(scene.ScreenRoot(), "ResultsPanel", {270, 510}, {440, 390});
    panel.drawOrder = ResultsPanelOrder;
    panel.hitTestable = false;
}

}  // namespace

YouDiedSceneManager::YouDiedSceneManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void YouDiedSceneManager::Start() {
    const Player& player = Player::GetInstance();
    const auto glory = static_cast<std::size_t>(GameManager::Run().currentGloryLevel);
    AddResultsBackdrop(*this, player);
    MakeLabel(ScreenRoot(), "ResultsTitle", player.didWin ? "The End" : "You Died", {270, 120}, 60);
    // The floor is counted from 0, so index 0 reads "Floors: 1", also when there is no run record.
    // A win adds one encounter: 12 counted are shown as 13. The glory index is capped at 3, so any
    // higher level shows the multiplier at index 3.
    const std::pair<const char*, std::string> lines[] = {
        {"FinishText", std::string("Finished: ") + (player.didWin ? "Yes!" : "No")},
        {"FloorsText", "Floors: " + std::to_string(FloorIndex() + 1)},
        {"EncountersText", "Encounters: " + std::to_string(Tracker::GetInstance().Encounters +
                                                           (player.didWin ? 1 : 0))},
        {"GoldText", "Gold: " + std::to_string(player.gold)},
        {"ScoreText", "Score: " + std::to_string(player.score)},
        {"GloryText",
         "Glory: x" + std::to_string(gloryMultipliers[std::min<std::size_t>(glory, 3)])},
    };
    float y = 370;
    for (const auto& [name, text] : lines) {
        MakeLabel(ScreenRoot(), name, text, {270, y}, 32).drawOrder = ResultsPanelOrder + 1;
        y += 56;
    }
    // The line is made in every case and hidden below the first glory level. Being the last one,
    // it leaves no gap between the others.
    ScreenRoot().Find("GloryText")->visible = GameManager::IsAtOrAbove(GloryLevel::One);
    auto& proceed = MakeButton(ScreenRoot(), "ProceedButton", "Proceed", {270, 820});
    buttons_.Add(proceed, [this] { ProceedButtonClicked(); });
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());
    // The save goes as soon as the results are up, not at Proceed, so leaving the game on this
    // screen does not bring the finished run back.
    SaveFiles::DeleteSaveFile();
    NoiseMaker::Instance().Play("You Died");
}

void YouDiedSceneManager::ProceedButtonClicked() {
    GetEngine().Scenes().LoadInBackground("EnterScore");
}

}  // namespace vf
