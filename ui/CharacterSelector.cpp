/*
 * Builds the hero selection screen and carries the player's choices into a new run. Start creates
 * the widgets, and the button callbacks then move from class to portrait to, for classes with a
 * glory level above Normal, the glory chooser. The path ends in TallyButtonPressed and StartGame,
 * which pack activeCharacterIndex, selectedAvatar and the chooser's level into RunSettings. Which
 * popup is visible serves as the screen's state: the selection methods check it and ignore calls
 * that don't fit.
 */
#include "ui/CharacterSelector.h"

#include "content/ShortPowerDescriptions.h"
#include "engine/Engine.h"
#include "progress/Achievements.h"
#include "progress/GloryTracker.h"
#include "run/GameManager.h"
#include "ui/RunStart.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

// Entry numbers and enum values are the same thing here, so the classes must be numbered from 0
// without gaps. The cast checks nothing; callers keep the index below CharacterClassCount.
CharacterClass ClassAt(int index) {
    return static_cast<CharacterClass>(index);
}

std::string Portrait(int classIndex, int avatar) {
    return "Characters/" + ClassName(ClassAt(classIndex)) + "-" + std::to_string(avatar);
}

}  // namespace

CharacterSelector::CharacterSelector(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

std::string CharacterSelector::CharacterClassText(CharacterClass characterClass) {
    if (Achievements::Instance().IsUnlocked(characterClass)) {
        return ClassName(characterClass) + "\n" + ShortPowerDescriptions::Get(characterClass);
    }
    return "To unlock:\n" + Achievements::GetUnlockRequirements(characterClass);
}

void CharacterSelector::Start() {
    const auto& screen = GetEngine().GetScreen();
    const float middle = MiddleShift(screen);
    const float bottom = BottomShift(screen);
    MakeLabel(ScreenRoot(), "SelectTitle", "Choose your hero", {270, 70 + middle}, 40);
    BuildEntries(middle);
    classText_ = &MakeLabel(ScreenRoot(), "ClassText", "", {270, 640 + middle}, 24);
    classText_->textStyle.wrapWidth = 480;
    defeatedGameText =
        &MakeLabel(ScreenRoot(), "DefeatedGameText",
                   "You have conquered the dungeon with this hero.", {270, 730 + middle}, 18);
    goButton = &MakeButton(ScreenRoot(), "GoButton", "Go", {370, 860 + bottom}, {200, 70});
    buttons_.Add(*goButton, [this] { GoButtonPressed(); });
    auto& back = MakeButton(ScreenRoot(), "BackButton", "Back", {150, 860 + bottom}, {200, 70});
    buttons_.Add(back, [this] { BackButtonPressed(); });
    // The popup is laid out at a fixed place and moved by the same shift as the rest of the screen
    // afterwards. The glory popup below is handled alike, but is looked up by its entity name, so
    // that name must match the one GlorySelect gives it.
    BuildAvatarPopup();
    avatarPopup->position.y += middle;
    gloryPopup =
        std::make_unique<GlorySelect>(ScreenRoot(), buttons_, [this] { TallyButtonPressed(); });
    Find("gloryPopup")->position.y += middle;
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Centred at half the screen size and as large as the screen, so it covers everything; its
    // draw order of 60 puts it above the avatar popup's 30 to 33.
    loadingScreen = &MakePanel(ScreenRoot(), "loadingScreen", size / 2, size);
    loadingScreen->drawOrder = 60;
    MakeLabel(*loadingScreen, "LoadingText", "loading...", {0, 0}, 34).drawOrder = 61;
    loadingScreen->visible = false;
    // Has to come last: SelectClass reads both popups and writes to the entries, the class text,
    // the Go button and the defeated-game label, which are null until the steps above have run.
    SelectClass(0);
}

void CharacterSelector::BuildEntries(float shift) {
    for (int i = 0; i < CharacterClassCount; ++i) {
        auto& entry = ScreenRoot().AddChild("Class" + ClassName(ClassAt(i)));
        // Four entries to a row, filled from the left. Entry 5 lands in column 1 of row 1, at x =
        // 90 + 120 = 210 and y = 200 + 180 = 380 plus the shift.
        entry.position = {90 + 120 * static_cast<float>(i % 4),
                          200 + shift + 180 * static_cast<float>(i / 4)};
        entry.size = {110, 150};
        entry.picture = Portrait(i, 0);
        entry.drawOrder = 2;
        auto& marker = entry.AddChild("Marker");
        marker.size = {116, 8};
        marker.position = {0, 82};
        marker.fill = {250, 210, 90, 255};
        marker.drawOrder = 3;
        marker.hitTestable = false;
        // A hero still to be earned is drawn dark with its state written on it, so it reads as
        // locked before it is tapped.
        if (!Achievements::Instance().IsUnlocked(ClassAt(i))) {
            entry.tint = {70, 66, 78, 255};
            auto& locked = MakeLabel(entry, "LockedLabel", "Locked", {0, 50}, 22);
            locked.fill = {20, 14, 18, 220};
            locked.size = {100, 30};
            locked.drawOrder = 3;
        }
        // The index is captured by value, since the loop variable is gone by the time the button
        // is pressed. Locked entries are registered too, so that a tap can show how to unlock
        // them.
        buttons_.Add(entry, [this, i] { SelectClass(i); });
        characters[static_cast<std::size_t>(i)] = &entry;
    }
}

void CharacterSelector::BuildAvatarPopup() {
    avatarPopup = &MakePanel(ScreenRoot(), "avatarPopup", {270, 520}, {480, 520});
    avatarPopup->drawOrder = 30;
    MakeLabel(*avatarPopup, "AvatarTitle", "Choose a portrait", {0, -210}, 30).drawOrder = 31;
    // The chosen portrait stands on a gold plate: one is always chosen, the first at first.
    avatarFrame_ = &avatarPopup->AddChild("AvatarFrame");
    avatarFrame_->size = {166, 216};
    avatarFrame_->fill = {250, 210, 90, 255};
    avatarFrame_->drawOrder = 31;
    avatarFrame_->hitTestable = false;
    firstAvatar = &avatarPopup->AddChild("FirstAvatar");
    secondAvatar = &avatarPopup->AddChild("SecondAvatar");
    for (int avatar = 0; avatar < 2; ++avatar) {
        auto* picture = avatar == 0 ? firstAvatar : secondAvatar;
        picture->position = {avatar == 0 ? -100.0f : 100.0f, -50};
        picture->size = {150, 200};
        picture->fill = {34, 26, 28, 255};
        picture->drawOrder = 32;
        buttons_.Add(*picture, [this, avatar] { SelectAvatar(avatar); });
    }
    // Next and Start share one place on the popup; GoButtonPressed makes exactly one of them
    // visible.
    nextButton = &MakeButton(*avatarPopup, "NextButton", "Next", {0, 120}, {260, 64});
    startGameButton = &MakeButton(*avatarPopup, "StartGameButton", "Start", {0, 120}, {260, 64});
    auto& close = MakeButton(*avatarPopup, "CloseAvatarButton", "Back", {0, 200}, {260, 64});
    for (auto* button : {nextButton, startGameButton, &close}) {
        button->drawOrder = 33;
    }
    buttons_.Add(*nextButton, [this] { ProceedToGlorySelect(); });
    buttons_.Add(*startGameButton, [this] { TallyButtonPressed(); });
    buttons_.Add(close, [this] { CloseAvatarPopupButtonPressed(); });
    avatarPopup->visible = false;
}

// Ignored while a popup is open, so the class can't change underneath the portrait or glory
// choice. A locked class can still be selected: its text tells how to unlock it and Go is hidden.
// Choosing a class puts the portrait back to the first one.
void CharacterSelector::SelectClass(int index) {
    if (gloryPopup->Shown() || avatarPopup->visible || index < 0 || index >= CharacterClassCount) {
        return;
    }
    for (auto* entry : characters) {
        entry->opacity = 0.5f;
        entry->Find("Marker")->visible = false;
    }
    auto& chosen = *characters[static_cast<std::size_t>(index)];
    chosen.opacity = 1;
    chosen.Find("Marker")->visible = true;
    activeCharacterIndex = index;
    selectedAvatar = 0;
    const auto characterClass = ClassAt(index);
    classText_->text = CharacterClassText(characterClass);
    goButton->visible = Achievements::Instance().IsUnlocked(characterClass);
    defeatedGameText->visible = Achievements::Instance().HasDefeatedGameAs(characterClass);
}

void CharacterSelector::SelectAvatar(int avatar) {
    if (gloryPopup->Shown() || !avatarPopup->visible) {
        return;
    }
    selectedAvatar = avatar;
    firstAvatar->opacity = avatar == 0 ? 1.0f : 0.5f;
    secondAvatar->opacity = avatar == 1 ? 1.0f : 0.5f;
    // The plate is moved to the chosen portrait's own position, so it follows if the portraits are
    // laid out differently.
    avatarFrame_->position = (avatar == 0 ? firstAvatar : secondAvatar)->position;
}

void CharacterSelector::ShowScreenButtons(bool shown) {
    // While the portrait chooser is open its own Back is the only one.
    Find("BackButton")->visible = shown;
    goButton->visible = shown && Achievements::Instance().IsUnlocked(ClassAt(activeCharacterIndex));
}

void CharacterSelector::GoButtonPressed() {
    const auto characterClass = ClassAt(activeCharacterIndex);
    // Go is hidden for locked classes, but this method is public and can be called without the
    // button, so the lock is checked again.
    if (!Achievements::Instance().IsUnlocked(characterClass)) {
        return;
    }
    firstAvatar->picture = Portrait(activeCharacterIndex, 0);
    secondAvatar->picture = Portrait(activeCharacterIndex, 1);
    // The popup must be visible before SelectAvatar(0), which returns early while it is hidden and
    // would leave the opacities and the gold plate unset.
    avatarPopup->visible = true;
    ShowScreenButtons(false);
    SelectAvatar(0);
    // A class that has opened nothing above Normal has no level to choose, so it gets Start in
    // place of Next and skips the glory chooser.
    const bool hasGlory = GloryTracker::GetGloryLevelFor(characterClass) > GloryLevel::Normal;
    nextButton->visible = hasGlory;
    startGameButton->visible = !hasGlory;
}

void CharacterSelector::ProceedToGlorySelect() {
    gloryPopup->Show(ClassAt(activeCharacterIndex));
}

void CharacterSelector::CloseAvatarPopupButtonPressed() {
    avatarPopup->visible = false;
    ShowScreenButtons(true);
}

void CharacterSelector::CloseGloryPopupButtonPressed() {
    gloryPopup->Hide();
}

// Both the popup's Start button and the glory chooser end up here. The starting_ flag stays set
// once raised, so a second press during the delay can't start a second run.
void CharacterSelector::TallyButtonPressed() {
    if (starting_) {
        return;
    }
    starting_ = true;
    gloryPopup->DisableAllLevels();
    StartRoutine(engine::After(0.1, [this] { StartGame(); }));
}

void CharacterSelector::BackButtonPressed() {
    StartRoutine(engine::After(0.1, [this] { GetEngine().Scenes().LoadInBackground("NewMenu"); }));
}

void CharacterSelector::StartGame() {
    loadingScreen->visible = true;
    const auto characterClass = ClassAt(activeCharacterIndex);
    RunSettings settings;
    settings.characterClass = characterClass;
    settings.characterAvatar = selectedAvatar;
    // The chooser's level counts only if this class has one to choose. Otherwise selectedLevel may
    // still hold what was set for another class: open the chooser for one hero, go back, then
    // start a hero who has only Normal.
    const bool chose = GloryTracker::GetGloryLevelFor(characterClass) > GloryLevel::Normal;
    settings.currentGloryLevel =
        chose ? static_cast<GloryLevel>(gloryPopup->selectedLevel) : GloryLevel::Normal;
    StartNewRun(GetEngine(), settings);
}

}  // namespace vf
