/*
 * Offers the deck in a chooser and keeps the picked index until Remove is pressed. The chooser
 * reports a pick to SetCardIndexSelected, which decides whether the Remove button shows. Both
 * buttons end in CloseAfter, and OnHide then releases the chooser.
 */
#include "interact/dialogs/RemoveDialog.h"

#include "content/Player.h"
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
    AddText(panel, "RemoveTitle", "Remove a card", {0, -410}, DialogLook::TitleSize);
    AddText(panel, "RemoveCost", std::to_string(cost) + " gold pieces?", {0, -360},
            DialogLook::BodySize);
    AddText(panel, "CurrentGold", "Current gold: " + std::to_string(player.gold), {0, -320},
            DialogLook::BodySize);
    chooser_ = std::make_unique<ChooseFromDeckController>(
        panel, engine::Vec2{0, -20}, ChooserWindow,
        [this](int index) { SetCardIndexSelected(index); });
    chooser_->playSound = [this](const std::string& sound) { PlaySound(sound); };
    chooser_->Show(player.deck);
    yesButton_ =
        &AddButton("RemoveCardButton", "Remove", {-110, 375}, [this] { YesButtonPressed(); });
    // With nothing picked yet, this asks about removal in general; after a pick, CanRemove judges
    // that one card.
    yesButton_->visible = CardRemoval::IsPossible(player, cost);
    AddButton("NoButton", "No", {110, 375}, [this] { NoButtonPressed(); });
    // Must follow Open, whose Hide would stop the pointer routine.
    WatchPointer();
}

void RemoveDialog::SetCardIndexSelected(int index) {
    selectedIndex = index;
    // The chooser exists before the button does, so a pick may find no button yet.
    if (yesButton_) {
        yesButton_->visible = CardRemoval::CanRemove(Player::GetInstance(), index, cost);
    }
}

void RemoveDialog::YesButtonPressed() {
    // A second call during the closing wait would remove another card, as the index now points
    // into the changed deck.
    if (!IsShowing() || Closing()) {
        return;
    }
    if (selectedIndex >= 0) {
        CardRemoval::Remove(Player::GetInstance(), selectedIndex);
    }
    CloseAfter(CloseDelay);
}

void RemoveDialog::NoButtonPressed() {
    CloseAfter(CloseDelay);
}

void RemoveDialog::OnHide() {
    if (chooser_) {
        chooser_->Hide();
    }
    chooser_.reset();
    yesButton_ = nullptr;
}

void RemoveDialog::OnPointer(bool down, engine::Vec2 point) {
    // Picks are frozen once a choice is made.
    if (chooser_ && !Closing()) {
        chooser_->OnPointer(down, point);
    }
}

}  // namespace vf
