/*
 * Runs the card removal offer as two steps on one panel: picking a card, then a question laid over
 * the deck. Show builds both at once and ShowQuestion switches between them by visibility. The
 * chooser reports picks to SetCardIndexSelected, which decides whether Remove is offered;
 * RemoveButtonPressed asks, and YesButtonPressed does the removal and starts the delayed close.
 * The result line hangs on the screen root, not the panel, so it outlives the dialog.
 */
#include "interact/dialogs/RemoveDialog.h"

#include "content/Player.h"
#include "engine/Engine.h"
#include "interact/CardRemoval.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

RemoveDialog::RemoveDialog(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "RemoveDialog") {}

void RemoveDialog::Show(std::int32_t removalCost) {
    const Player& player = Player::GetInstance();
    cost = removalCost;
    selectedIndex = -1;
    PlaySound("Shopkeeper");
    CoverFloor();
    auto& panel = Open({500, 900});
    // Inside the panel's frame.
    AddText(panel, "RemoveTitle", "Remove a card", {0, -385}, DialogLook::TitleSize);
    AddText(panel, "RemoveCost", std::to_string(cost) + " gold pieces?", {0, -340},
            DialogLook::BodySize);
    AddText(panel, "CurrentGold", "Current gold: " + std::to_string(player.gold), {0, -305},
            DialogLook::BodySize);
    // Made after Open, because Open hides a panel still showing and OnHide then drops the chooser.
    chooser_ = std::make_unique<ChooseFromDeckController>(
        panel, engine::Vec2{0, -20}, ChooserWindow,
        [this](int index) { SetCardIndexSelected(index); });
    chooser_->playSound = [this](const std::string& sound) { PlaySound(sound); };
    chooser_->Show(player.deck);
    yesButton_ =
        &AddButton("RemoveCardButton", "Remove", {-110, 375}, [this] { RemoveButtonPressed(); });
    yesButton_->visible = CardRemoval::IsPossible(player, cost);
    AddButton("NoButton", "No", {110, 375}, [this] { NoButtonPressed(); });
    // The question covers the deck, so no press reaches the list behind it.
    question_ = &panel.AddChild("RemoveQuestion");
    question_->size = {460, 300};
    question_->picture = "UI/Panel";
    question_->fill = DialogLook::PanelFill;
    // Ten above the panel clears its texts and buttons, which sit at 2 and 3 above it; the
    // question's own text and buttons go to 11.
    question_->drawOrder = panel.drawOrder + 10;
    AddText(*question_, "RemoveQuestionText", "", {0, -60}, DialogLook::BodySize, 400).drawOrder =
        question_->drawOrder + 1;
    for (auto* button :
         {&AddButton("ConfirmRemoveButton", "Remove", {-110, 70}, [this] { YesButtonPressed(); }),
          &AddButton("KeepCardButton", "Keep it", {110, 70}, [this] { KeepButtonPressed(); })}) {
        // These two are children of the panel, not of question_, so they need their own draw order
        // and ShowQuestion has to switch them by name.
        button->drawOrder = question_->drawOrder + 1;
    }
    ShowQuestion(false);
    WatchPointer();
}

void RemoveDialog::ShowQuestion(bool asking) {
    question_->visible = asking;
    for (const char* name : {"ConfirmRemoveButton", "KeepCardButton"}) {
        root_->Find(name)->visible = asking;
    }
    root_->Find("NoButton")->visible = !asking;
    // Works out afresh whether Remove may be offered, which the next line then overrides while
    // asking. On the way back from the question this brings the button back for a pick that can
    // still be removed.
    SetCardIndexSelected(selectedIndex);
    yesButton_->visible = yesButton_->visible && !asking;
}

void RemoveDialog::RemoveButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    const Player& player = Player::GetInstance();
    if (selectedIndex < 0) {
        // Nothing picked: nothing to ask about.
        YesButtonPressed();
        return;
    }
    const auto& card = *player.deck.originalCards[static_cast<size_t>(selectedIndex)];
    root_->Find("RemoveQuestionText")->text = "Remove " + card.name + " from your deck for " +
                                              std::to_string(player.nextRemoveCardCost) + " gold?";
    ShowQuestion(true);
}

void RemoveDialog::KeepButtonPressed() {
    if (IsShowing() && !Closing()) {
        ShowQuestion(false);
    }
}

void RemoveDialog::SetCardIndexSelected(int index) {
    selectedIndex = index;
    // Null before Show has made the button and after OnHide; an index arriving then is only
    // recorded.
    if (yesButton_) {
        // Without a pick (a scroll took it back) the offer is as it opened.
        const Player& player = Player::GetInstance();
        yesButton_->visible = index >= 0 ? CardRemoval::CanRemove(player, index, cost)
                                         : CardRemoval::IsPossible(player, cost);
    }
}

void RemoveDialog::YesButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    if (selectedIndex >= 0) {
        Player& player = Player::GetInstance();
        // Copied before the removal, after which this index no longer stands for the card.
        const std::string name =
            player.deck.originalCards[static_cast<size_t>(selectedIndex)]->name;
        // If the removal is refused no result is shown, but the dialog still closes.
        if (CardRemoval::Remove(player, selectedIndex)) {
            ShowResult(name + " was removed from your deck.\n" + std::to_string(player.gold) +
                       " gold left.");
        }
    }
    CloseAfter(CloseDelay);
}

void RemoveDialog::ShowResult(const std::string& text) {
    // A result still on the screen is replaced, so two never overlap.
    if (auto* old = scene_.ScreenRoot().Find(ResultName)) {
        old->Destroy();
    }
    auto& result = scene_.ScreenRoot().AddChild(ResultName);
    result.position = {static_cast<float>(scene_.GetEngine().GetScreen().width) / 2, 200};
    result.size = {500, 90};
    result.picture = "UI/Panel";
    result.fill = DialogLook::PanelFill;
    result.text = text;
    result.textStyle.size = DialogLook::BodySize;
    result.textStyle.color = DialogLook::Parchment;
    result.hitTestable = false;
    // Needs the panel still open, so the result must be shown before the dialog hides.
    result.drawOrder = root_->drawOrder;
    // Runs on the scene, since Hide stops the dialog's own routines after 0.05 seconds and the
    // result stays for 2.5. The handle is a parameter, not a capture: the coroutine keeps its own
    // copy of parameters, while captures would die with the temporary lambda. It is checked after
    // the wait because a newer result may have destroyed this one.
    scene_.StartRoutine([](engine::EntityHandle shown) -> engine::Routine {
        co_await engine::Wait{ResultSeconds};
        if (engine::Entity* e = shown.Get()) {
            e->Destroy();
        }
    }(result.Handle()));
}

void RemoveDialog::NoButtonPressed() {
    CloseAfter(CloseDelay);
}

void RemoveDialog::OnHide() {
    if (chooser_) {
        // Hide calls this before destroying the panel, so the chooser is put away while its parent
        // still exists.
        chooser_->Hide();
    }
    chooser_.reset();
    yesButton_ = nullptr;
    question_ = nullptr;
}

void RemoveDialog::OnPointer(bool down, engine::Vec2 point) {
    // While the question is up the list must not scroll under it.
    if (chooser_ && !Closing() && !(question_ && question_->visible)) {
        chooser_->OnPointer(down, point);
    }
}

}  // namespace vf
