#include "platform/bot/DialogPolicy.h"

#include "content/Player.h"
#include "platform/bot/BattlePolicy.h"

namespace vf::bot {

namespace {

// How often a chest's card is taken rather than its gold, and an altar worshipped.
constexpr double TakeCardChance = 0.9;
constexpr double WorshipChance = 0.5;
// Seconds a press on a card rests, so the dialog sees it.
constexpr double PressSeconds = 0.1;

// The removable card whose text promises the least.
std::string WeakestCard(const Player& player) {
    std::string weakest;
    int least = 0;
    for (const auto& card : player.deck.originalCards) {
        if (!card->removable) {
            continue;
        }
        const CardPromise promise = ReadCard(card->GetDescription(), player.maxEnergy);
        const int worth = promise.damage + promise.block + promise.heal;
        if (weakest.empty() || worth < least) {
            weakest = card->name;
            least = worth;
        }
    }
    return weakest;
}

}  // namespace

bool Shows(const DialogState& dialog, const std::string& button) {
    for (const DialogButton& shown : dialog.buttons) {
        if (shown.name == button && shown.shown) {
            return true;
        }
    }
    return false;
}

Action DialogPolicy::Removal(const DialogState& dialog, const Player& player) {
    if (!picked_) {
        picked_ = true;
        const std::string card = WeakestCard(player);
        if (!card.empty()) {
            return Action::PressEntity(card, PressSeconds);
        }
    }
    // The shopkeeper asks again before taking the card.
    if (Shows(dialog, "ConfirmRemoveButton")) {
        return Action::TapEntity("ConfirmRemoveButton");
    }
    return Action::TapEntity(Shows(dialog, "RemoveCardButton") ? "RemoveCardButton" : "NoButton");
}

std::optional<Action> DialogPolicy::Next(const std::vector<DialogState>& open,
                                         const Player& player) {
    bool removing = false;
    std::optional<Action> answer;
    for (const DialogState& dialog : open) {
        if (answer) {
            break;
        }
        if (dialog.dialog == "RemoveDialog") {
            removing = true;
            answer = Removal(dialog, player);
        } else if (dialog.dialog == "TreasureMenu") {
            answer = Action::TapEntity(coin_(TakeCardChance) ? "ConfirmButton" : "SkipButton");
        } else if (Shows(dialog, "WorshipButton")) {
            answer = Action::TapEntity(coin_(WorshipChance) ? "WorshipButton" : "NoButton");
        } else if (Shows(dialog, "BuyButton")) {
            answer = Action::TapEntity("BuyButton");
        } else {
            for (const char* button : {"OkButton", "CloseButton", "NoButton", "SkipButton"}) {
                if (Shows(dialog, button)) {
                    answer = Action::TapEntity(button);
                    break;
                }
            }
        }
    }
    picked_ = picked_ && removing;
    return answer;
}

}  // namespace vf::bot
