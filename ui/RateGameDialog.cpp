#include "ui/RateGameDialog.h"

#include "core/StoredPreferences.h"
#include "core/World.h"
#include "ui/OutsideLinks.h"
#include "ui/Widgets.h"

namespace vf {

RateGameDialog::RateGameDialog(engine::Entity& parent, engine::Buttons& buttons, engine::Log& log)
    : ratingDialog(MakePanel(parent, "ratingDialog", {270, 480}, {460, 420})), log_(log) {
    ratingDialog.drawOrder = 50;
    ratingDialog.visible = false;
    auto& text =
        MakeLabel(ratingDialog, "RateText",
                  "Enjoying the dungeon?\nA rating helps other players find it.", {0, -120}, 24);
    text.drawOrder = 51;
    auto& rate = MakeButton(ratingDialog, "RateButton", "Rate", {0, 0}, {280, 64});
    auto& chat = MakeButton(ratingDialog, "RateDiscordButton", "Join the chat", {0, 80}, {280, 64});
    auto& close = MakeButton(ratingDialog, "RateCloseButton", "Not now", {0, 160}, {280, 64});
    for (auto* button : {&rate, &chat, &close}) {
        button->drawOrder = 52;
    }
    rate.visible = !LinkAddress(OutsideLink::Store).empty();
    chat.visible = !LinkAddress(OutsideLink::Discord).empty();
    buttons.Add(rate, [this] { OpenStoreListing(); });
    buttons.Add(chat, [this] { OpenDiscord(); });
    buttons.Add(close, [this] { Close(); });
}

bool RateGameDialog::ShouldShow() {
    return !StoredPreferences::Current().HasShownRateGameDialog();
}

void RateGameDialog::StoreHasShown() {
    StoredPreferences::Current().SetHasShownRateGameDialog();
}

void RateGameDialog::Show() {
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
    if (onClosed) {
        onClosed();
    }
}

}  // namespace vf
