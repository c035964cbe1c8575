/*
 * Lists the past runs as a column of pressable entries that can be sorted by date or by score.
 * Start builds the fixed widgets, the list and the popup, then calls ShowList, which loads the
 * runs in the order byScore_ asks for and has AddEntry make one entry for each. Sorting flips
 * byScore_ and calls ShowList again; pressing an entry opens the shared popup with that run.
 */
#include "ui/PastRunsManager.h"

#include "engine/Engine.h"
#include "ui/HelmetsController.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

constexpr const char* SortByScoreText = "Sort by\nScore";
constexpr const char* SortByDateText = "Sort by\nDate";
// The sort and back buttons' press effect.
constexpr engine::Vec2 PressGrowth{30, -15};
// The list shows under the title and its notice, down to just above the buttons.
constexpr float ListTop = 104;
constexpr float ButtonsY = 890;
constexpr engine::Vec2 ButtonSize{200, 80};

}  // namespace

PastRunsManager::PastRunsManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void PastRunsManager::Start() {
    const auto& screen = GetEngine().GetScreen();
    const float bottom = BottomShift(screen);
    MakeLabel(ScreenRoot(), "HistoryTitle", "Past Runs", {270, 60}, 40);
    content_ = &ScreenRoot().AddChild("PastRunList");
    content_->position = {270, ListTop};
    content_->size = {0, 0};
    content_->hitTestable = false;
    const float buttonsY = ButtonsY + bottom;
    // The condition reads popup_, which is made only further down, so it must not be called before
    // then. The lower limit is 14 above the buttons' top edge: with no bottom shift, 890 - 40 - 14
    // = 836, so the list shows from 104 to 836.
    list_ = std::make_unique<ScrollingList>(
        Input(), [this] { return !popup_->Shown(); }, *content_, ListTop,
        buttonsY - ButtonSize.y / 2 - 14, 528, EntrySpacing);
    sortButton_ =
        &MakeButton(ScreenRoot(), "SortButton", SortByScoreText, {400, buttonsY}, ButtonSize);
    sortButton_->textStyle.size = 24;
    buttons_.Add(*sortButton_, [this] { SortButtonPressed(); });
    backButton_ = &MakeButton(ScreenRoot(), "BackButton", "Back", {140, buttonsY}, ButtonSize);
    buttons_.Add(*backButton_, [this] { BackButtonPressed(); });
    auto& notice = MakeLabel(ScreenRoot(), "UnreadableNotice", UnreadableNotice, {270, 110}, 20);
    notice.textStyle.color = {240, 150, 120, 255};
    popup_ = std::make_unique<PastRunPopup>(ScreenRoot(), buttons_);
    Find("PastRunPopup")->position.y += MiddleShift(screen);
    byScore_ = false;
    ShowList();
    // Reading the list is what finds an unreadable one.
    notice.visible = PastRun::OlderRunsUnreadable();
    if (entries_.empty()) {
        sortButton_->visible = false;
        backButton_->position.x = 270;
    }
}

void PastRunsManager::ShowList() {
    const auto runs = byScore_ ? PastRun::LoadAllByScore() : PastRun::LoadAllByDate();
    if (!runs.empty()) {
        for (auto* entry : entries_) {
            // The entry leaves buttons_ before it is destroyed, so that no handler stays tied to
            // an entity that is gone.
            buttons_.Remove(*entry);
            entry->Destroy();
        }
        entries_.clear();
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        AddEntry(runs[i], static_cast<int>(i));
    }
    // Three runs give a content height of 100 + 3 * 112 = 436, while the scrolling list is told
    // only the entries' own 336.
    content_->size.y = 100 + EntrySpacing * static_cast<float>(runs.size());
    list_->Reset(EntrySpacing * static_cast<float>(entries_.size()));
}

void PastRunsManager::AddEntry(const PastRun& run, int index) {
    auto& entry = content_->AddChild("PastRunEntry" + std::to_string(index));
    // Placed from the list's top down.
    entry.position = {0, EntrySpacing * (static_cast<float>(index) + 0.5f)};
    entry.size = {500, EntrySpacing - 10};
    entry.picture = "UI/Panel";
    entry.fill = {60, 44, 40, 255};
    entry.drawOrder = 2;
    auto& avatar = entry.AddChild("EntryAvatar");
    avatar.picture = PastRunPopup::Portrait(run);
    avatar.position = {-200, 0};
    avatar.size = {70, 95};
    avatar.drawOrder = 3;
    avatar.hitTestable = false;
    auto& text = MakeLabel(entry, "EntryText", run.deathText, {40, -15}, 23);
    // A long way to die still fits beside the portrait in large text.
    text.textStyle.fitWidth = 390;
    text.drawOrder = 3;
    HelmetsController helmets(entry, {40, 25}, 26);
    helmets.SetHelmetsVisible(run.gloryLevel);
    // The handler keeps its own copy of run, because the reference points into ShowList's local
    // vector, which is gone when a press comes.
    buttons_.Add(entry, [this, run, picture = avatar.picture] { popup_->Open(run, picture); });
    entries_.push_back(&entry);
}

void PastRunsManager::Press(engine::Entity& button) {
    // A pressed button gets wider and flatter, from 200 by 80 to 230 by 65. Every Press needs one
    // Unpress, which takes off the same amount; overlapping presses then still end at the original
    // size.
    button.size += PressGrowth;
}

void PastRunsManager::Unpress(engine::Entity& button) {
    button.size = button.size - PressGrowth;
}

void PastRunsManager::SortButtonPressed() {
    Press(*sortButton_);
    StartRoutine(engine::After(0.1, [this] {
        byScore_ = !byScore_;
        ShowList();
        // The caption names the order the next press will give, not the present one: a list sorted
        // by score offers the date.
        sortButton_->text = byScore_ ? SortByDateText : SortByScoreText;
        Unpress(*sortButton_);
    }));
}

void PastRunsManager::BackButtonPressed() {
    Press(*backButton_);
    StartRoutine(engine::After(0.1, [this] {
        GetEngine().Scenes().LoadInBackground("NewMenu");
        Unpress(*backButton_);
    }));
}

}  // namespace vf
