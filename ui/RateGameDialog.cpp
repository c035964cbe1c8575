/*
 * Builds a hidden dialog whose panel is sized to the buttons that have somewhere to lead. The
 * constructor decides which links are offered, lays out the rows and registers the handlers. Show
 * records that the request was made and reveals the panel. All three buttons end in Close, which
 * hides the panel and runs onClosed, so the owner has one place to continue from.
 */
#include "ui/RateGameDialog.h"

#include "core/ScreenLayers.h"
#include "core/StoredPreferences.h"
#include "core/World.h"
#include "ui/OutsideLinks.h"
#include "ui/Widgets.h"

namespace vf {

RateGameDialog::RateGameDialog(engine::Entity& parent, engine::Buttons& buttons, engine::Log& log)
    : ratingDialog(MakePanel(parent, "ratingDialog", {270, 480}, {460, 420})),
      rate_(MakeButton(ratingDialog, "RateButton", "Rate", {0, 0}, {280, 64})),
      chat_(MakeButton(ratingDialog, "RateDiscordButton", "Join the chat", {0, 80}, {280, 64})),
      close_(MakeButton(ratingDialog, "RateCloseButton", "Not now", {0, 160}, {280, 64})),
      text_(MakeLabel(ratingDialog, "RateText",
                      "Enjoying the dungeon?\nA rating helps other players find it.", {0, -120},
                      24)),
      log_(log) {
    ratingDialog.drawOrder = ScreenLayers::Dialogs;
    ratingDialog.visible = false;
    text_.drawOrder = ScreenLayers::Dialogs + 1;
    for (auto* button : {&rate_, &chat_, &close_}) {
        button->drawOrder = ScreenLayers::Dialogs + 2;
    }
    // The addresses are read once here and the layout follows from them, so a variable set later
    // does not bring its button back.
    rate_.visible = !LinkAddress(OutsideLink::Store).empty();
    chat_.visible = !LinkAddress(OutsideLink::Discord).empty();
    FitToButtons();
    buttons.Add(rate_, [this] { OpenStoreListing(); });
    buttons.Add(chat_, [this] { OpenDiscord(); });
    buttons.Add(close_, [this] { Close(); });
}

// The panel holds the text and the buttons whose links are set, one row each, without gaps.
void RateGameDialog::FitToButtons() {
    constexpr float textRow = 130;
    constexpr float buttonRow = 80;
    constexpr float margin = 40;
    float rows = 0;
    for (const auto* button : {&rate_, &chat_, &close_}) {
        // The dialog itself is still hidden at this point, so the count goes by each button's own
        // flag.
        rows += button->visible ? 1 : 0;
    }
    // With three buttons the height is 130 + 240 + 40 = 410, the text sits at -140 and the buttons
    // at -35, 45 and 125. With one button it is 250, with the text at -60 and the button at 45.
    const float height = textRow + rows * buttonRow + margin;
    ratingDialog.size.y = height;
    text_.position.y = -height / 2 + textRow / 2;
    float y = -height / 2 + textRow + buttonRow / 2;
    for (auto* button : {&rate_, &chat_, &close_}) {
        if (button->visible) {
            button->position.y = y;
            y += buttonRow;
        }
    }
}

std::vector<const engine::Entity*> RateGameDialog::ShownButtons() const {
    std::vector<const engine::Entity*> shown;
    for (const auto* button : {&rate_, &chat_, &close_}) {
        if (button->Shown()) {
            shown.push_back(button);
        }
    }
    return shown;
}

bool RateGameDialog::ShouldShow() {
    return !StoredPreferences::Current().HasShownRateGameDialog();
}

void RateGameDialog::StoreHasShown() {
    StoredPreferences::Current().SetHasShownRateGameDialog();
}

void RateGameDialog::Show() {
    // Storing first means that a player who quits with the dialog open has still used up the one
    // request.
    StoreHasShown();
    ratingDialog.visible = true;
}

void RateGameDialog::OpenStoreListing() {
    OpenLink(OutsideLink::Store, log_);
    Close();
}

void RateGameDialog::OpenDiscord() {
    OpenLink(OutsideLink::Discord, log_);
    Close();
}

void RateGameDialog::Close() {
    ratingDialog.visible = false;
    // The panel is already hidden here, so the callback sees Shown() as false. An empty
    // std::function would throw if called, hence the test.
    if (onClosed) {
        onClosed();
    }
}

}  // namespace vf
