/*
 * Builds and drives the popup in which the player picks a glory level. Show takes the class's
 * highest open level as the limit and starts there; the arrows move selectedLevel between 0 and
 * that limit, and Refresh redraws the popup from the two numbers after each change. The start
 * callback is passed no level; the choice stays in the public selectedLevel.
 */
#include "ui/GlorySelect.h"

#include "progress/GloryTracker.h"
#include "ui/HelmetsController.h"
#include "ui/Widgets.h"

namespace vf {

const std::array<std::string, 4> GlorySelect::DifficultyLevelStrs = {
    "The normal difficulty level.\n\nNo extra challenges.",
    "Enemies have more health.\n\nLess healing from levelling up.",
    "Everything from previous level, plus:\n\nEnemies deal more damage.\n\nStart with a fatigue "
    "card in your deck.",
    "Everything from previous levels, plus:\n\nTakes more experience to level up.\n\nEverything "
    "in shops is more expensive."};

// The button callbacks capture this, so the object must stay at its address for as long as the
// buttons can be pressed.
GlorySelect::GlorySelect(engine::Entity& parent, engine::Buttons& buttons,
                         std::function<void()> start)
    : popup_(MakePanel(parent, "gloryPopup", {270, 560}, {480, 560})) {
    popup_.drawOrder = 40;
    popup_.visible = false;
    MakeLabel(popup_, "GloryTitle", "Choose your glory", {0, -240}, 30).drawOrder = 41;
    static const char* levelNames[] = {"Normal", "Glory 1", "Glory 2", "Final Glory"};
    // The four captions share one position, and Refresh shows one at a time.
    for (std::size_t level = 0; level < DifficultyLevelObjects.size(); ++level) {
        auto& object = MakeLabel(popup_, "GloryLevel" + std::to_string(level), levelNames[level],
                                 {0, -170}, 32);
        object.drawOrder = 41;
        // A level has as many helmets as its number, so Normal gets none.
        for (std::size_t i = 0; i < level; ++i) {
            auto& helmet = object.AddChild("Helmet" + std::to_string(i));
            helmet.picture = "GloryHelmet";
            helmet.size = {40, 40};
            // Centres the helmets 44 units apart below the caption: level 2 puts them at -22 and
            // 22, level 3 at -44, 0 and 44. The casts to float keep the half steps and let the
            // offset go negative.
            helmet.position = {(static_cast<float>(i) - (static_cast<float>(level) - 1) / 2) * 44,
                               50};
            helmet.drawOrder = 42;
            helmet.hitTestable = false;
        }
        DifficultyLevelObjects[level] = &object;
    }
    descriptionTxt = &MakeLabel(popup_, "GloryDescription", "", {0, 20}, 20);
    descriptionTxt->textStyle.wrapWidth = 440;
    descriptionTxt->drawOrder = 41;
    decreaseButton = &MakeButton(popup_, "DecreaseGloryButton", "<", {-190, -170}, {70, 60});
    increaseButton = &MakeButton(popup_, "IncreaseGloryButton", ">", {190, -170}, {70, 60});
    auto& startButton = MakeButton(popup_, "GloryStartButton", "Start", {0, 170}, {260, 64});
    auto& closeButton = MakeButton(popup_, "CloseGloryButton", "Back", {0, 245}, {260, 64});
    for (auto* button : {decreaseButton, increaseButton, &startButton, &closeButton}) {
        button->drawOrder = 42;
    }
    buttons.Add(*decreaseButton, [this] { Decrease(); });
    buttons.Add(*increaseButton, [this] { Increase(); });
    buttons.Add(startButton, std::move(start));
    buttons.Add(closeButton, [this] { Hide(); });
}

void GlorySelect::Show(CharacterClass characterClass) {
    // Opening at the limit hides the increase arrow at first. For a class at level 0 both arrows
    // are hidden.
    selectedLevel = maxLevel = static_cast<int>(GloryTracker::GetGloryLevelFor(characterClass));
    popup_.visible = true;
    Refresh();
}

void GlorySelect::Increase() {
    // The limit is checked here as well as by hiding the arrow, since this method is public and
    // can be called without the button.
    selectedLevel = std::min(selectedLevel + 1, maxLevel);
    Refresh();
}

void GlorySelect::Decrease() {
    selectedLevel = std::max(selectedLevel - 1, 0);
    Refresh();
}

void GlorySelect::DisableAllLevels() {
    for (auto* object : DifficultyLevelObjects) {
        object->visible = false;
    }
}

void GlorySelect::Refresh() {
    // Everything is hidden first, so the previous level's caption and helmets do not stay under
    // the new one.
    DisableAllLevels();
    // selectedLevel is a public field, so the index is clamped to the four entries of both arrays
    // before use.
    const auto level = static_cast<std::size_t>(std::clamp(selectedLevel, 0, 3));
    DifficultyLevelObjects[level]->visible = true;
    descriptionTxt->text = DifficultyLevelStrs[level];
    decreaseButton->visible = selectedLevel > 0;
    increaseButton->visible = selectedLevel < maxLevel;
}

}  // namespace vf
