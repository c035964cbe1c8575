/*
 * Shows one fetched list of scores as two text labels side by side. Start builds the labels and
 * starts the fetch, whose callback hands the result to Show. Show then finds the labels by name,
 * so the names given in Start and looked up in Show must stay the same.
 */
#include "ui/online/ScoreboardManager.h"

#include "engine/Engine.h"
#include "online/ScoreRequests.h"
#include "ui/online/ScoreScreens.h"

namespace vf {

ScoreboardManager::ScoreboardManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void ScoreboardManager::Start() {
    AddScoreBackdrop(*this);
    const float x = CentreX(*this);
    MakeLabel(ScreenRoot(), "Title", "High Scores", {x, 140}, 48);
    // The names column also carries the one-line notices, which wrap across the screen.
    MakeLabel(ScreenRoot(), "NamesText", "loading...", {x - 120, 600}, 26).textStyle.wrapWidth =
        TextWidth(*this) / 2;
    MakeLabel(ScreenRoot(), "ScoresText", "", {x + 180, 600}, 26);
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());
    buttons_.Add(
        MakeButton(ScreenRoot(), "BackButton", "Back", {x, BottomButtonY(*this)}, {200, 64}),
        [this] { BackButtonTapped(); });
    StartRoutine(FetchAllScores([this](const auto& data) { Show(data); }));
}

// No value means the fetch failed, while an empty list means it worked and found nothing. Both put
// their notice over "loading..." in the names column.
void ScoreboardManager::Show(const std::optional<ScoreData>& data) {
    auto* names = Find("NamesText");
    if (!data) {
        names->text = ScoresNotLoadedText;
        return;
    }
    if (data->scores.empty()) {
        names->text = "No high scores have been submitted.";
        return;
    }
    std::string nameLines;
    std::string scoreLines;
    for (const auto& row : data->scores) {
        // Each row adds one line break to both strings, which keeps a name level with its score.
        nameLines += row.name + "\n";
        scoreLines += std::to_string(row.score) + "\n";
    }
    names->text = nameLines;
    Find("ScoresText")->text = scoreLines;
}

void ScoreboardManager::BackButtonTapped() {
    SwitchSceneSoon(*this, "NewMenu");
}

}  // namespace vf
