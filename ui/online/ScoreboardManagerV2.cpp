#include "ui/online/ScoreboardManagerV2.h"

#include "core/CharacterClass.h"
#include "engine/Engine.h"
#include "online/RunInfo.h"
#include "online/ScoreRequests.h"
#include "ui/online/ScoreScreens.h"

namespace vf {

namespace {

constexpr float ListTop = 300;

// The row's run record as the run popup reads it.
PastRun AsPastRun(const RunInfo& info) {
    PastRun run;
    run.didWin = info.didWin;
    run.characterClass = info.characterClass;
    run.avatar = info.avatar;
    run.level = info.level;
    run.floor = info.floor;
    run.gold = info.gold;
    run.encounters = info.encounters;
    run.score = info.score;
    run.gloryLevel = info.gloryLevel;
    run.cards = info.cards;
    run.altars = info.altars;
    run.deathText = info.deathText;
    return run;
}

}  // namespace

ScoreboardManagerV2::ScoreboardManagerV2(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void ScoreboardManagerV2::Start() {
    AddScoreBackdrop(*this);
    const float x = CentreX(*this);
    auto& classes = ScreenRoot().AddChild("ClassScreen");
    classes.size = {0, 0};
    MakeLabel(classes, "ClassTitle", "High Scores", {x, 140}, 48);
    buttons_.Add(MakeButton(classes, "AllClassesButton", "All", {x, 240}, {300, 64}),
                 [this] { CharacterClassClicked(AllClasses); });
    for (int c = 0; c < 8; ++c) {
        const std::string name = ClassName(static_cast<CharacterClass>(c));
        buttons_.Add(MakeButton(classes, name + "Button", name, {x, 320 + 76.0f * c}, {300, 64}),
                     [this, c] { CharacterClassClicked(c); });
    }
    auto& scores = ScreenRoot().AddChild("ScoresScreen");
    scores.size = {0, 0};
    scores.visible = false;
    MakeLabel(scores, "LoadingText", "loading...", {x, 200}, 30).textStyle.wrapWidth =
        TextWidth(*this);
    scores.AddChild("ScoreList").size = {0, 0};
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());
    buttons_.Add(
        MakeButton(ScreenRoot(), "BackButton", "Back", {x, BottomButtonY(*this)}, {200, 64}),
        [this] { BackButtonTapped(); });
    popup_ = std::make_unique<PastRunPopup>(ScreenRoot(), buttons_);
    Find("PastRunPopup")->position.y += MiddleShift(GetEngine().GetScreen());
}

void ScoreboardManagerV2::CharacterClassClicked(int characterClass) {
    if (fetch_) {
        GetEngine().Routines().Stop(*fetch_);
    }
    fetch_ = StartRoutine(FetchScores(
        characterClass, [this, characterClass](const auto& data) { Show(characterClass, data); }));
    Find("ClassScreen")->visible = false;
    Find("ScoresScreen")->visible = true;
    auto* loading = Find("LoadingText");
    loading->text = "loading...";
    loading->visible = true;
    ClearEntries();
}

std::string ScoreboardManagerV2::NoScoresText(int characterClass) {
    if (characterClass == AllClasses) {
        return "Be the first to submit a high score!";
    }
    return "Be the first to submit a high score as the " +
           ClassName(static_cast<CharacterClass>(characterClass)) + "!";
}

void ScoreboardManagerV2::Show(int characterClass, const std::optional<ScoreDataV2>& data) {
    fetch_.reset();
    auto* loading = Find("LoadingText");
    if (!data) {
        loading->text = ScoresNotLoadedText;
        return;
    }
    if (data->scores.empty()) {
        loading->text = NoScoresText(characterClass);
        return;
    }
    loading->visible = false;
    for (std::size_t i = 0; i < data->scores.size(); ++i) {
        AddEntry(static_cast<int>(i), data->scores[i]);
    }
    contentHeight_ = 100 + EntrySpacing * static_cast<float>(data->scores.size());
}

void ScoreboardManagerV2::AddEntry(int index, const ScoreDataRowV2& row) {
    const float x = CentreX(*this);
    auto& entry = MakeButton(*Find("ScoreList"), "ScoreEntry" + std::to_string(index), "",
                             {x, ListTop + EntrySpacing * static_cast<float>(index)}, {560, 80});
    entries_.push_back(&entry);
    MakeLabel(entry, "Name", row.name, {-80, 0}, 28);
    MakeLabel(entry, "Score", std::to_string(row.score), {200, 0}, 28);
    // A row without a readable record still shows its name and score.
    const auto info = ReadRunInfo(row.info);
    if (!info) {
        buttons_.Add(entry, [] {});
        return;
    }
    const PastRun run = AsPastRun(*info);
    auto& avatar = entry.AddChild("Avatar");
    avatar.picture = PastRunPopup::Portrait(run);
    avatar.position = {-240, 0};
    avatar.size = {64, 64};
    avatar.hitTestable = false;
    for (int g = 0; g < info->gloryLevel; ++g) {
        auto& marker = entry.AddChild("Glory" + std::to_string(g));
        marker.picture = "UI/Helmet";
        marker.position = {100.0f + 24.0f * static_cast<float>(g), -24};
        marker.size = {20, 20};
        marker.hitTestable = false;
    }
    buttons_.Add(entry, [this, run, picture = avatar.picture] { popup_->Open(run, picture); });
}

void ScoreboardManagerV2::ClearEntries() {
    for (auto* entry : entries_) {
        buttons_.Remove(*entry);
        entry->Destroy();
    }
    entries_.clear();
    contentHeight_ = 100;
}

void ScoreboardManagerV2::BackButtonTapped() {
    StartRoutine(Back());
}

engine::Routine ScoreboardManagerV2::Back() {
    co_await engine::Wait{0.1};
    if (Find("ClassScreen")->visible) {
        GetEngine().Scenes().LoadInBackground("NewMenu");
        co_return;
    }
    if (fetch_) {
        GetEngine().Routines().Stop(*fetch_);
        fetch_.reset();
    }
    popup_->Close();
    Find("ScoresScreen")->visible = false;
    Find("ClassScreen")->visible = true;
}

}  // namespace vf
