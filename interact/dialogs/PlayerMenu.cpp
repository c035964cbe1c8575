/*
 * Shows either the statistics page or the deck list on one panel, with ClearPage removing the
 * current one before the next is built. While the menu shows, OnPointer gets the press each frame
 * and either passes it to the deck list or closes the menu.
 */
#include "interact/dialogs/PlayerMenu.h"

#include "content/Player.h"
#include "interact/dialogs/DialogLook.h"
#include "interact/dialogs/StatsController.h"

namespace vf {

namespace {

constexpr engine::Vec2 kPageAt{0, 60};

// Children are asked even when the entity itself misses the point or takes no taps, since they may
// reach beyond its box. A hidden entity rules out everything below it.
bool AnyPartHolds(const engine::Entity& entity, engine::Vec2 point) {
    if (!entity.Shown()) {
        return false;
    }
    if (entity.hitTestable && entity.Contains(point)) {
        return true;
    }
    for (const auto& child : entity.Children()) {
        if (!child->Destroyed() && AnyPartHolds(*child, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace

PlayerMenu::PlayerMenu(engine::Scene& scene, FloorHooks hooks)
    : FloorDialog(scene, std::move(hooks), "PlayerMenu") {}

void PlayerMenu::Show() {
    CoverFloor();
    tapNotTapped = true;
    const Player& player = Player::GetInstance();
    auto& panel = Open({500, 900});
    auto& avatar = panel.AddChild("CharacterAvatar");
    avatar.position = {-170, -360};
    avatar.size = {120, 120};
    avatar.picture = "Characters/" + player.getAvatarFilename();
    avatar.hitTestable = false;
    avatar.drawOrder = panel.drawOrder + 1;
    AddButton("StatsButton", "Stats", {0, -390}, [this] { ShowStats(); });
    AddButton("DeckButton", "Deck", {0, -310}, [this] { ShowDeck(); });
    AddButton("CloseButton", "Close", {0, 380}, [this] {
        PlaySound("Button");
        Close();
    });
    ShowStats();
    WatchPointer();
}

// The window is destroyed before the reset, because it is reached through the controller.
void PlayerMenu::ClearPage() {
    if (deckList_) {
        deckList_->Hide();
        deckList_->List().Window().Destroy();
        deckList_.reset();
    }
    if (page_) {
        page_->Destroy();
        page_ = nullptr;
    }
}

void PlayerMenu::ShowStats() {
    // root_ is null while the menu is hidden, and the page needs it as parent.
    if (!IsShowing()) {
        return;
    }
    ClearPage();
    page_ = &StatsController::Build(*root_, kPageAt + engine::Vec2{0, -140}, Player::GetInstance());
}

void PlayerMenu::ShowDeck() {
    if (!IsShowing()) {
        return;
    }
    ClearPage();
    deckList_ = std::make_unique<DeckDisplayController>(*root_, kPageAt, DeckWindow);
    deckList_->Show(Player::GetInstance().deck);
}

bool PlayerMenu::OnMenu(engine::Vec2 point) const {
    return root_ && AnyPartHolds(*root_, point);
}

void PlayerMenu::OnPointer(bool down, engine::Vec2 point) {
    if (!down) {
        // The release rearms the outside check for the next press and tells the list that its drag
        // is over.
        tapNotTapped = true;
        if (deckList_) {
            deckList_->OnPointer(false, point);
        }
        return;
    }
    if (OnMenu(point)) {
        if (deckList_) {
            deckList_->OnPointer(true, point);
        }
    } else if (tapNotTapped) {
        tapNotTapped = false;
        PlaySound("Button");
        Close();
        return;
    }
    // A press that began on the menu clears the flag here, so sliding off the panel before release
    // does not close it.
    tapNotTapped = false;
}

// The widgets go with the panel, so only what refers to them is dropped.
void PlayerMenu::OnHide() {
    deckList_.reset();
    page_ = nullptr;
}

}  // namespace vf
