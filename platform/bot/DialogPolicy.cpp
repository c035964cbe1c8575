/*
 * Maps the open dialogs to a single press or tap per call, so an answer that needs several steps
 * is spread over successive calls. Next walks the dialogs in order and stops at the first that
 * yields an action. Removal and Chest each keep a flag between calls to remember that their card
 * was already pressed, and Next clears those flags. Card choices rest on CardWorth, read through
 * the titles CardsShown extracts.
 */
#include "platform/bot/DialogPolicy.h"

#include "content/Player.h"
#include "platform/bot/CardWorth.h"

namespace vf::bot {

namespace {

// Seconds a press on a card rests, so the dialog sees it.
constexpr double PressSeconds = 0.1;
// Worth above which a ware is bought.
constexpr double WareWorth = 0.1;

// The altar's name heads its dialog.
std::string AltarShown(const DialogState& dialog) {
    return dialog.texts.empty() ? std::string() : dialog.texts.front();
}

}  // namespace

std::vector<std::string> CardsShown(const DialogState& dialog, const Player& player) {
    std::vector<std::string> cards;
    // A card's title is its name, two blanks and its energy cost.
    for (const std::string& text : dialog.texts) {
        // Without two blanks find gives npos and the whole text comes back, so name equals text
        // and is skipped; "Cleave  1" yields "Cleave".
        const std::string name = text.substr(0, text.find("  "));
        if (name != text && player.deck.InLibrary(name)) {
            cards.push_back(name);
        }
    }
    return cards;
}

bool WorthBuying(const std::string& card) {
    // The limit itself counts: a worth of 0.10 is bought, 0.08 is not, and an unknown card, worth
    // 0, is passed by.
    return CardWorth(card) >= WareWorth;
}

bool Shows(const DialogState& dialog, const std::string& button) {
    for (const DialogButton& shown : dialog.buttons) {
        if (shown.name == button && shown.shown) {
            return true;
        }
    }
    return false;
}

Action DialogPolicy::Removal(const DialogState& dialog, const Player& player) {
    // The flag is set even when no card may go, so that case falls through to the buttons at once
    // and the deck is not searched again on later calls.
    if (!picked_) {
        picked_ = true;
        const std::string card = LeastWorthCard(player);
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

Action DialogPolicy::Chest(const DialogState& dialog, const Player& player) {
    const auto cards = CardsShown(dialog, player);
    std::size_t best = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // Strictly greater, so a tie keeps the earlier card.
        if (CardWorth(cards[i]) > CardWorth(cards[best])) {
            best = i;
        }
    }
    // Neither card adds to the deck: the gold is worth more than a card that dilutes it.
    if (cards.empty() || CardWorth(cards[best]) <= 0) {
        return Action::TapEntity("SkipButton");
    }
    // The first card is confirmed without a press. With worths 0.04 and 0.08 best is 1: this call
    // presses TreasureCard1 and the next one, finding the flag set, confirms.
    if (best > 0 && !pressedSecond_) {
        pressedSecond_ = true;
        return Action::PressEntity("TreasureCard" + std::to_string(best), PressSeconds);
    }
    return Action::TapEntity("ConfirmButton");
}

std::optional<Action> DialogPolicy::Next(const std::vector<DialogState>& open,
                                         const Player& player) {
    bool removing = false;
    bool chest = false;
    std::optional<Action> answer;
    for (const DialogState& dialog : open) {
        if (answer) {
            break;
        }
        if (dialog.dialog == "RemoveDialog") {
            removing = true;
            answer = Removal(dialog, player);
        } else if (dialog.dialog == "TreasureMenu") {
            chest = true;
            answer = Chest(dialog, player);
        } else if (Shows(dialog, "WorshipButton")) {
            answer = Action::TapEntity(
                WorthWorshipping(AltarShown(dialog), player) ? "WorshipButton" : "NoButton");
        } else if (Shows(dialog, "BuyButton")) {
            const auto cards = CardsShown(dialog, player);
            answer = Action::TapEntity(!cards.empty() && WorthBuying(cards.front()) ? "BuyButton"
                                                                                    : "NoButton");
        } else {
            // The order is the preference when a dialog shows several of these; one showing none
            // leaves the answer empty and the next dialog gets its turn.
            for (const char* button : {"OkButton", "CloseButton", "NoButton", "SkipButton"}) {
                if (Shows(dialog, button)) {
                    answer = Action::TapEntity(button);
                    break;
                }
            }
        }
    }
    // A flag survives only a call that handled its dialog, so a removal or chest opened later
    // starts with a new pick.
    picked_ = picked_ && removing;
    pressedSecond_ = pressedSecond_ && chest;
    return answer;
}

}  // namespace vf::bot
