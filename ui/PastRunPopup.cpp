/*
 * Builds one hidden popup and reuses it for whichever run is opened. The constructor makes the
 * widgets with empty texts, and Open finds them by name and fills them, so the names in both must
 * agree. ShowReplay runs within Open, before the popup is shown, and keeps the replay's bytes for
 * the Watch button.
 */
#include "ui/PastRunPopup.h"

#include "core/CharacterClass.h"
#include "core/World.h"
#include "replay/WatchRequest.h"
#include "ui/Widgets.h"

namespace vf {

PastRunPopup::PastRunPopup(engine::Entity& parent, engine::Buttons& buttons)
    : popup_(MakePanel(parent, "PastRunPopup", {270, 480}, {500, 860})) {
    popup_.drawOrder = 30;
    popup_.visible = false;
    auto& portrait = popup_.AddChild("PopupPortrait");
    portrait.position = {-150, -320};
    portrait.size = {110, 150};
    portrait.drawOrder = 31;
    portrait.hitTestable = false;
    MakeLabel(popup_, "PopupTitle", "", {60, -370}, 28).drawOrder = 31;
    // The leading line break leaves the first line blank, as the first line of PopupNumbers is the
    // outcome; Gold, Encounters and Score then stand level with their numbers.
    auto& labels = MakeLabel(popup_, "PopupLabels", "\nGold\nEncounters\nScore", {20, -290}, 20);
    labels.drawOrder = 31;
    MakeLabel(popup_, "PopupNumbers", "", {150, -290}, 20).drawOrder = 31;
    auto& cards = MakeLabel(popup_, "PopupCards", "", {0, 0}, 18);
    cards.drawOrder = 31;
    auto& close = MakeButton(popup_, "ClosePopupButton", "Close", {0, 380}, {220, 72});
    close.drawOrder = 32;
    buttons.Add(close, [this] { Close(); });
    auto& watch = MakeButton(popup_, "WatchButton", "Watch", {120, 380}, {220, 72});
    watch.drawOrder = 32;
    // replay_ is read at the press, so this one handler serves every run: each Open replaces the
    // bytes first.
    buttons.Add(watch, [this] { replay::WatchRequest::Current().Ask(replay_); });
    auto& note = MakeLabel(popup_, "PopupReplayNote", "", {0, 310}, 18);
    note.textStyle.wrapWidth = 440;
    note.drawOrder = 31;
}

std::string PastRunPopup::Portrait(const PastRun& run) {
    return "Characters/" + ClassName(static_cast<CharacterClass>(run.characterClass)) + "-" +
           std::to_string(run.avatar);
}

void PastRunPopup::Open(const PastRun& run, const std::string& portrait) {
    popup_.Find("PopupPortrait")->picture = portrait;
    popup_.Find("PopupTitle")->text = "Level " + std::to_string(run.level) + " " +
                                      ClassName(static_cast<CharacterClass>(run.characterClass));
    popup_.Find("PopupNumbers")->text =
        std::string(run.didWin ? "Won!" : "Died") + "\n" + std::to_string(run.gold) + "\n" +
        std::to_string(run.encounters) + "\n" + std::to_string(run.score);
    auto& cards = *popup_.Find("PopupCards");
    cards.text = "Cards:\n" + run.cards + run.altars;
    cards.position = {0, 60};
    ShowReplay(run);
    popup_.visible = true;
}

void PastRunPopup::ShowReplay(const PastRun& run) {
    auto kept = replay::FindKeptReplay(World::Current().GetEngine().Files(), run);
    // Asked before the bytes are moved out of kept on the next line, as the answer may depend on
    // them.
    const bool watchable = kept.Watchable();
    replay_ = std::move(kept.bytes);
    popup_.Find("WatchButton")->visible = watchable;
    // Watch stays at 120, so Close moves to -120 beside it; at a width of 220 each, 20 is left
    // between them. Alone, Close is centred.
    popup_.Find("ClosePopupButton")->position.x = watchable ? -120 : 0;
    auto& note = *popup_.Find("PopupReplayNote");
    note.text = kept.problem;
    note.visible = !kept.problem.empty();
}

}  // namespace vf
