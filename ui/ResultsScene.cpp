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

}  // namespace

YouDiedSceneManager::YouDiedSceneManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void YouDiedSceneManager::Start() {
    const Player& player = Player::GetInstance();
    const auto glory = static_cast<std::size_t>(GameManager::Run().currentGloryLevel);
    MakeLabel(ScreenRoot(), "ResultsTitle", player.didWin ? "The End" : "You Died", {270, 150}, 60);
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
    float y = 300;
    for (const auto& [name, text] : lines) {
        MakeLabel(ScreenRoot(), name, text, {270, y}, 32);
        y += 60;
    }
    ScreenRoot().Find("GloryText")->visible = GameManager::IsAtOrAbove(GloryLevel::One);
    auto& proceed = MakeButton(ScreenRoot(), "ProceedButton", "Proceed", {270, 820});
    buttons_.Add(proceed, [this] { ProceedButtonClicked(); });
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());
    SaveFiles::DeleteSaveFile();
    NoiseMaker::Instance().Play("You Died");
}

void YouDiedSceneManager::ProceedButtonClicked() {
    GetEngine().Scenes().LoadInBackground("EnterScore");
}

}  // namespace vf
