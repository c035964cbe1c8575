/*
 * Builds one hidden popup and reuses it for every run shown. Create has to come before Open and
 * Close, because both find the entities by name. The class itself keeps no state, so opening
 * another run simply overwrites the portrait and the text.
 */
#include "ui/online/RunInfoPopup.h"

#include "core/CharacterClass.h"
#include "engine/Engine.h"
#include "ui/online/ScoreScreens.h"

namespace vf {

void RunInfoPopup::Create(engine::Entity& parent, engine::Buttons& buttons) {
    auto& popup = parent.AddChild("RunPopup");
    popup.visible = false;
    popup.drawOrder = 20;
    popup.fill = {30, 22, 20, 235};
    popup.position = {360, 640};
    popup.size = {640, 900};
    buttons.Add(popup, [] {});
    auto& portrait = popup.AddChild("PopupPortrait");
    // Child positions count from the popup's middle, so this lands at {360, 300} on the screen.
    portrait.position = {0, -340};
    portrait.size = {96, 96};
    portrait.hitTestable = false;
    MakeLabel(popup, "PopupText", "", {0, 0}, 26).drawOrder = 21;
    auto& close = MakeButton(popup, "PopupCloseButton", "Close", {0, 380}, {200, 64});
    // MakeButton sets 1, which would rank the button below the popup's own 20.
    close.drawOrder = 21;
    // The action holds a reference to the popup, so the popup must live as long as the button is
    // registered.
    buttons.Add(close, [&popup] { popup.visible = false; });
}

std::string RunInfoPopup::Portrait(const RunInfo& run) {
    return "Characters/" + ClassName(static_cast<CharacterClass>(run.characterClass)) + "-" +
           std::to_string(run.avatar);
}

std::string RunInfoPopup::Describe(const RunInfo& run) {
    // A won run shows "Won!" in place of its death text. Cards and altars are joined directly, so
    // any line break between them must already be in those strings.
    return "Level " + std::to_string(run.level) + " " +
           ClassName(static_cast<CharacterClass>(run.characterClass)) + "\n" +
           (run.didWin ? "Won!" : run.deathText) + "\nFloor: " + std::to_string(run.floor) +
           "\nGold: " + std::to_string(run.gold) +
           "\nEncounters: " + std::to_string(run.encounters) +
           "\nScore: " + std::to_string(run.score) + "\n\nDeck:\n" + run.cards + run.altars;
}

void RunInfoPopup::Open(engine::Scene& scene, const RunInfo& run) {
    scene.Find("RunPopup")->visible = true;
    scene.Find("PopupPortrait")->picture = Portrait(run);
    scene.Find("PopupText")->text = Describe(run);
}

void RunInfoPopup::Close(engine::Scene& scene) {
    scene.Find("RunPopup")->visible = false;
}

}  // namespace vf
