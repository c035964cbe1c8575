#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Tracker.h"
#include "engine/Engine.h"
#include "progress/PastRun.h"
#include "progress/SaveFiles.h"
#include "ui/EndOfRunScenes.h"
#include "ui/Widgets.h"

namespace vf {

YouDiedSceneManager::YouDiedSceneManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void YouDiedSceneManager::Start() {
    const Player& player = Player::GetInstance();
    const auto glory = static_cast<std::size_t>(GameManager::Run().currentGloryLevel);
    MakeLabel(ScreenRoot(), "ResultsTitle", player.didWin ? "The End" : "You Died", {270, 150}, 60);
    const std::pair<const char*, std::string> lines[] = {
        {"FinishText", std::string("Finished: ") + (player.didWin ? "Yes!" : "No")},
        {"FloorsText", "Floors: " + std::to_string(PastRun::CurrentFloorIndex() + 1)},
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
    SaveFiles::DeleteSaveFile();
    GetEngine().GetAudio().PlaySound("You Died");
}

void YouDiedSceneManager::ProceedButtonClicked() {
    GetEngine().Scenes().LoadInBackground("NewMenu");
}

}  // namespace vf
