/*
 * Opens a chest's menu over the floor, pays out its gold and settles the choice between two cards
 * and extra gold. Show stores the cell and builds the widgets; presses then move the selection
 * through OnPointer and Select, and either button starts the delayed close. Both buttons act only
 * while the dialog is showing and not yet closing, so a second press during the delay gives
 * nothing more.
 */
#include "interact/dialogs/TreasureMenu.h"

#include "content/Player.h"
#include "engine/Engine.h"
#include "explore/LevelStateManager.h"
#include "interact/TreasureChest.h"
#include "interact/dialogs/DialogLook.h"
#include "interact/dialogs/DisplayUtils.h"

namespace vf {

TreasureMenu::TreasureMenu(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level)
    : FloorDialog(scene, std::move(hooks), "TreasureMenu"), level_(level) {}

void TreasureMenu::Show(GridPos cell) {
    Treasure* treasure = level_.Treasures().Find(cell);
    if (!treasure) {
        scene_.GetEngine().GetLog().Error("No treasure chest at " + std::to_string(cell.x) + ", " +
                                          std::to_string(cell.y));
        return;
    }
    cell_ = cell;
    CoverFloor();
    Player& player = Player::GetInstance();
    auto& panel = Open({480, 620});
    // The label is built before TakeGold runs, so it shows the amount as it stood before the
    // payout.
    AddText(panel, "TreasureGold", std::to_string(treasure->goldPieces) + " gold pieces", {0, -250},
            DialogLook::TitleSize);
    TreasureChest::TakeGold(*treasure, player);
    const auto& cards = TreasureChest::OfferedCards(*treasure, player);
    for (int i = 0; i < 2; ++i) {
        auto& holder = panel.AddChild("TreasureCard" + std::to_string(i));
        // The holders sit at y -110 and 30. They take no presses themselves; OnPointer tests the
        // thumbnails.
        holder.position = {0, -110 + 140.0f * static_cast<float>(i)};
        holder.size = {0, 0};
        holder.hitTestable = false;
        holder.drawOrder = panel.drawOrder + 1;
        // Cleared first, because ByName may find nothing and a pointer from an earlier opening
        // would otherwise stay in the slot.
        thumbnails_[i] = nullptr;
        if (auto card = player.deck.ByName(cards[i])) {
            thumbnails_[i] = &DisplayUtils::BuildCardThumbnail(holder, *card, {0, 0}, false);
        }
    }
    frame_ = &panel.AddChild("SelectionFrame");
    DisplayUtils::StyleSelectionFrame(*frame_, panel.drawOrder + 5);
    selectedCardIndex = 0;
    frame_->position = thumbnails_[0] ? thumbnails_[0]->Parent()->position : engine::Vec2{};
    AddButton("ConfirmButton", "Take", {-110, 230}, [this] { ConfirmButtonPressed(); });
    AddButton("SkipButton", "+5 gold", {110, 230}, [this] { SkipButtonPressed(); });
    WatchPointer();
}

void TreasureMenu::OnPointer(bool down, engine::Vec2 point) {
    if (!down) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (thumbnails_[i] && thumbnails_[i]->Contains(point)) {
            Select(i);
            return;
        }
    }
}

void TreasureMenu::Select(int index) {
    // Each thumbnail sits at its holder's origin, so the holder's position is copied; holder and
    // frame share the panel as parent. The indexed thumbnail must not be null, which OnPointer
    // checks.
    frame_->position = thumbnails_[index]->Parent()->position;
    // A press resting on a card selects it every frame; the click sounds once per change.
    if (index != selectedCardIndex) {
        PlaySound("Light Click");
    }
    selectedCardIndex = index;
}

void TreasureMenu::ConfirmButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    if (const Treasure* treasure = level_.Treasures().Find(cell_)) {
        TreasureChest::TakeCard(*treasure, selectedCardIndex, Player::GetInstance());
    }
    CloseAfter(CloseDelay);
}

void TreasureMenu::SkipButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    TreasureChest::Skip(Player::GetInstance());
    CloseAfter(CloseDelay);
}

}  // namespace vf
