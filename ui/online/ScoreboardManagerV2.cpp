/*
 * Runs two screens inside one scene, a choice of tables and the table itself, by switching which
 * of them is visible. A choice starts a fetch through OpenTable, and the fetch's callback reaches
 * Show, which builds one button per row. The running fetch is remembered in fetch_ so that another
 * choice or the Back button can stop it. Start must have run before the other methods, since it
 * makes the list and the popup they use.
 */
#include "ui/online/ScoreboardManagerV2.h"

#include "core/CharacterClass.h"
#include "engine/Engine.h"
#include "online/RunInfo.h"
#include "online/ScoreRequests.h"
#include "protocol/DailyRun.h"
#include "ui/online/ScoreScreens.h"

namespace vf {

namespace {

// How far one notch of the mouse wheel moves the list: one entry.
constexpr float WheelStep = ScoreboardManagerV2::EntrySpacing;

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
    MakeLabel(classes, "ClassTitle", "High Scores", {x, 110}, 48);
    const engine::Vec2 half{240, 64};
    buttons_.Add(MakeButton(classes, "AllClassesButton", "All", {x - 125, 210}, half),
                 [this] { CharacterClassClicked(AllClasses); });
    buttons_.Add(MakeButton(classes, "DailyTableButton", "Daily Run", {x + 125, 210}, half),
                 [this] { DailyTableClicked(); });
    for (int c = 0; c < 8; ++c) {
        const std::string name = ClassName(static_cast<CharacterClass>(c));
        // Even numbers go to the left column and odd ones to the right, with c / 2 as a
        // whole-number row. Class 5 lands at x + 125 and 310 + 84 * 2 = 478.
        const engine::Vec2 at{x + (c % 2 == 0 ? -125.0f : 125.0f), 310 + 84.0f * (c / 2)};
        auto& button = MakeButton(classes, name + "Button", name, at, half);
        button.textStyle.fitWidth = half.x - 24;
        buttons_.Add(button, [this, c] { CharacterClassClicked(c); });
    }
    // Called while the root holds only the backdrop and the class screen. What is added below
    // keeps the positions given to it here.
    CentreOnTallScreen(ScreenRoot(), GetEngine().GetScreen());

    // The table is laid out against the screen's real height: the taller the screen, the more
    // entries show at once.
    const float backY = BottomButtonY(*this);
    auto& scores = ScreenRoot().AddChild("ScoresScreen");
    scores.size = {0, 0};
    scores.visible = false;
    MakeLabel(scores, "TableTitle", "", {x, 60}, 40).textStyle.fitWidth = TextWidth(*this);
    // Said once the rows are there, above them.
    auto& legend = MakeLabel(scores, "VerifiedLegend", VerifiedLegend, {x, 132}, 24);
    legend.textStyle.wrapWidth = TextWidth(*this);
    legend.visible = false;
    MakeLabel(scores, "LoadingText", "loading...", {x, 260}, 30).textStyle.wrapWidth =
        TextWidth(*this);
    auto& content = scores.AddChild("ScoreList");
    content.size = {0, 0};
    content.hitTestable = false;
    // The Back button is 64 high, so backY - 32 is its upper edge, and 14 more leaves a gap above
    // it. On a screen 1280 high, backY is 1210 and this limit is 1164.
    list_ = std::make_unique<ScrollingList>(
        Input(), [this] { return ListTakesInput(); }, content, 180, backY - 32 - 14, 2 * x - 8,
        EntrySpacing);
    // Hangs from the root, not from either screen, so the same button serves both.
    buttons_.Add(MakeButton(ScreenRoot(), "BackButton", "Back", {x, backY}, {200, 64}),
                 [this] { BackButtonTapped(); });
    popup_ = std::make_unique<PastRunPopup>(ScreenRoot(), buttons_);
    // The popup did not exist yet when the class screen was centred, so it gets its shift
    // separately.
    Find("PastRunPopup")->position.y += MiddleShift(GetEngine().GetScreen());
}

bool ScoreboardManagerV2::ListTakesInput() {
    // The visibility test must come first: popup_ is still null while Start builds the list, and
    // the hidden scores screen keeps it from being reached.
    return Find("ScoresScreen")->visible && !popup_->Shown();
}

void ScoreboardManagerV2::Update() {
    // A turn of the wheel away from the player goes back up the list, as on a desktop.
    const float wheel = Input().TakeWheel();
    // With the class screen or the popup showing, the wheel value just read is dropped.
    if (ListTakesInput()) {
        list_->Scroll(-wheel * WheelStep);
    }
}

void ScoreboardManagerV2::CharacterClassClicked(int characterClass) {
    // AllClasses is -1 and no real class, so it is sorted out before the cast.
    const std::string title = characterClass == AllClasses
                                  ? "All classes"
                                  : ClassName(static_cast<CharacterClass>(characterClass));
    OpenTable(title, FetchScores(characterClass, [this, characterClass](const auto& data) {
                  Show(NoScoresText(characterClass), data);
              }));
}

void ScoreboardManagerV2::DailyTableClicked() {
    // The date is worked out once and used for both the title and the request, so the two agree
    // even if the day changes in between.
    const auto today = protocol::DailyDateAt(GetEngine().Time().NowMillis() / 1000);
    const auto run = protocol::DailyRunFor(today);
    OpenTable("Today's daily run: " + ClassName(static_cast<CharacterClass>(run.characterClass)),
              FetchDailyScores(protocol::DailyDateText(today),
                               [this](const auto& data) { Show(NoDailyScoresText, data); }));
}

void ScoreboardManagerV2::OpenTable(const std::string& title, engine::Routine fetch) {
    // Stops the previous fetch first. Otherwise its late answer could add rows of the old table
    // under the new title.
    if (fetch_) {
        GetEngine().Routines().Stop(*fetch_);
    }
    fetch_ = StartRoutine(std::move(fetch));
    Find("ClassScreen")->visible = false;
    Find("ScoresScreen")->visible = true;
    Find("TableTitle")->text = title;
    auto* loading = Find("LoadingText");
    loading->text = "loading...";
    loading->visible = true;
    Find("VerifiedLegend")->visible = false;
    ClearEntries();
}

std::string ScoreboardManagerV2::NoScoresText(int characterClass) {
    if (characterClass == AllClasses) {
        return "Be the first to submit a high score!";
    }
    return "Be the first to submit a high score as the " +
           ClassName(static_cast<CharacterClass>(characterClass)) + "!";
}

void ScoreboardManagerV2::Show(const std::string& noScoresText,
                               const std::optional<ScoreDataV2>& data) {
    // The fetch has delivered, so its id is forgotten and neither OpenTable nor Back tries to stop
    // it later. In the two early returns below, the loading label stays visible and carries the
    // message, and the legend stays hidden.
    fetch_.reset();
    auto* loading = Find("LoadingText");
    if (!data) {
        loading->text = ScoresNotLoadedText;
        return;
    }
    if (data->scores.empty()) {
        loading->text = noScoresText;
        return;
    }
    loading->visible = false;
    Find("VerifiedLegend")->visible = true;
    for (std::size_t i = 0; i < data->scores.size(); ++i) {
        AddEntry(static_cast<int>(i), data->scores[i]);
    }
    // Three rows give a content height of 100 + 270 = 370, while the list is reset to 270.
    contentHeight_ = 100 + EntrySpacing * static_cast<float>(data->scores.size());
    // The extra 100 is room below the last entry, not more to scroll through.
    list_->Reset(EntrySpacing * static_cast<float>(data->scores.size()));
}

void ScoreboardManagerV2::AddEntry(int index, const ScoreDataRowV2& row) {
    // The half spacing puts an entry's centre in the middle of its slot: index 0 at 45, index 2 at
    // 225. The plate is 4 shorter than the slot, which leaves a gap between neighbours.
    auto& entry = MakeButton(*Find("ScoreList"), "ScoreEntry" + std::to_string(index), "",
                             {CentreX(*this), EntrySpacing * (static_cast<float>(index) + 0.5f)},
                             {520, EntrySpacing - 4});
    entries_.push_back(&entry);
    // The name has the row's width beside the portrait; the score and whether the server
    // verified it share the line below.
    // Drawn over the entry's plate.
    const int over = entry.drawOrder + 1;
    auto& name = MakeLabel(entry, "Name", row.name, {40, -18}, 27);
    name.textStyle.fitWidth = 420;
    name.drawOrder = over;
    auto& score = MakeLabel(entry, "Score", std::to_string(row.score), {-60, 20}, 27);
    score.textStyle.fitWidth = 190;
    score.drawOrder = over;
    auto& verified =
        MakeLabel(entry, "Verified", row.verified ? VerifiedText : UnverifiedText, {150, 20}, 23);
    verified.textStyle.color =
        row.verified ? engine::Color{150, 220, 140, 255} : engine::Color{235, 180, 120, 255};
    verified.drawOrder = over;
    // A row without a readable record still shows its name and score.
    const auto info = ReadRunInfo(row.info);
    if (!info) {
        // Registered with an empty action, so ClearEntries can remove every entry in the same way.
        buttons_.Add(entry, [] {});
        return;
    }
    const PastRun run = AsPastRun(*info);
    auto& avatar = entry.AddChild("Avatar");
    avatar.picture = PastRunPopup::Portrait(run);
    avatar.position = {-215, 0};
    avatar.size = {64, 64};
    avatar.hitTestable = false;
    avatar.drawOrder = over;
    for (int g = 0; g < info->gloryLevel; ++g) {
        auto& marker = entry.AddChild("Glory" + std::to_string(g));
        // Markers stand 24 apart from -239, so the first three are at -239, -215 and -191, centred
        // under the portrait at -215. They are drawn one step above it because they overlap its
        // lower edge. A level of 0 adds none.
        marker.picture = "GloryHelmet";
        // Along the portrait's foot.
        marker.position = {-239.0f + 24.0f * static_cast<float>(g), 30};
        marker.size = {20, 20};
        marker.hitTestable = false;
        marker.drawOrder = over + 1;
    }
    // The run and the picture are copied into the action, because the locals here are gone by the
    // time the entry is tapped.
    buttons_.Add(entry, [this, run, picture = avatar.picture] { popup_->Open(run, picture); });
}

void ScoreboardManagerV2::ClearEntries() {
    for (auto* entry : entries_) {
        // The button is unregistered while its entity still exists, and the pointers are dropped
        // after the loop, so neither buttons_ nor entries_ is left referring to a destroyed entry.
        // With no entries, only the heights are reset.
        buttons_.Remove(*entry);
        entry->Destroy();
    }
    entries_.clear();
    contentHeight_ = 100;
    list_->Reset(0);
}

void ScoreboardManagerV2::BackButtonTapped() {
    StartRoutine(Back());
}

engine::Routine ScoreboardManagerV2::Back() {
    co_await engine::Wait{0.1};
    // Checked after the wait, so what counts is the screen showing at that moment.
    if (Find("ClassScreen")->visible) {
        GetEngine().Scenes().LoadInBackground("NewMenu");
        co_return;
    }
    // Leaving during a fetch stops it, so no rows arrive behind the class screen. Rows already
    // shown stay, hidden, until OpenTable clears them.
    if (fetch_) {
        GetEngine().Routines().Stop(*fetch_);
        fetch_.reset();
    }
    popup_->Close();
    Find("ScoresScreen")->visible = false;
    Find("ClassScreen")->visible = true;
}

}  // namespace vf
