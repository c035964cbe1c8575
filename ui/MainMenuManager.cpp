/*
 * Runs the main menu: it slides panels in and out, guards a saved run behind a confirmation, and
 * hands over to other scenes. Start builds the panels, hides them and slides in the first; button
 * handlers then either switch panels or load a scene in the background. What the next scene should
 * do travels in GameManager::Run() or in RunSettings, set before the load is requested. The
 * sliding_ flag is raised before each slide and lowered by its routine, and confirmingDaily_
 * remembers which kind of run the shared confirmation popup is about.
 */
#include "ui/MainMenuManager.h"

#include <utility>

#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "progress/DailyAttempt.h"
#include "progress/SaveFiles.h"
#include "run/GameManager.h"
#include "ui/OutsideLinks.h"
#include "ui/PanelSlide.h"
#include "ui/RunStart.h"
#include "ui/Widgets.h"
#include "ui/online/ScoreOutboxNotice.h"

namespace vf {

MainMenuManager::MainMenuManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void MainMenuManager::Start() {
    const auto& screen = GetEngine().GetScreen();
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    auto& backdrop = ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "UI/MenuBackground";
    backdrop.position = size / 2;
    backdrop.size = size;
    backdrop.drawOrder = -10;
    backdrop.hitTestable = false;
    const float middle = MiddleShift(screen);
    // Set before the panels are built, because AddPanel places them here and the slides use it as
    // their resting place.
    panelPlace_ = {size.x / 2, 590 + middle};
    MakeLabel(ScreenRoot(), "Title", "Vellumfall", {size.x / 2, 120 + middle}, 72);
    MakeLabel(ScreenRoot(), "VersionText", GameManager::Version(), {size.x / 2, 200 + middle}, 26);
    backlay = &MakeBacklay(ScreenRoot(), "Backlay", size);
    popupBacklay = &MakeBacklay(ScreenRoot(), "PopupBacklay", size);
    popupBacklay->drawOrder = 20;

    BuildMainMenu();
    BuildPlayMenu();
    BuildRankingMenu();
    BuildAboutMenu();
    BuildAlmanacMenu();
    BuildPopups();
    // Needs every panel to exist, as it writes through their pointers without a null check.
    HideAllPanels();
    const SavedRun saved = GameManager::InspectSaveFile();
    continueButton->visible = saved == SavedRun::Continuable;
    // Said before a new run starts: what was there is kept aside, never silently dropped.
    // At the top of the screen, above the title, where no button lies.
    auto& unreadable =
        MakeLabel(ScreenRoot(), UnreadableSaveName, UnreadableSaveText, {size.x / 2, 40}, 22);
    unreadable.fill = {28, 20, 24, 220};
    unreadable.size = {size.x - 40, 68};
    unreadable.drawOrder = 30;
    unreadable.visible = saved == SavedRun::Unreadable;
    AttachScoreOutboxNotice(*this);
    sliding_ = true;
    // The lambda captures nothing and takes the menu as a parameter. A coroutine's parameters live
    // in its own frame, whereas captures live in the lambda object, which is gone after this
    // statement while the routine is still suspended.
    StartRoutine([](MainMenuManager& menu) -> engine::Routine {
        co_await PanelSlide::Up(*menu.mainMenu, menu.backlay, menu.panelPlace_);
        menu.sliding_ = false;
    }(*this));
}

// Panels share one place, since a switch slides the old one out before the new one comes in.
engine::Entity& MainMenuManager::AddPanel(const std::string& name, engine::Vec2 size) {
    return MakePanel(ScreenRoot(), name, panelPlace_, size);
}

void MainMenuManager::AddButton(engine::Entity& parent, const std::string& name,
                                const std::string& caption, engine::Vec2 offset,
                                std::function<void()> onPress) {
    auto& button = MakeButton(parent, name, caption, offset, {300, 64});
    button.drawOrder = parent.drawOrder + 1;
    buttons_.Add(button, std::move(onPress));
}

// This includes loadingScreen, so ShowLoading has to be called after it, not before. The popup's
// backlay is cleared through its opacity rather than its visibility.
void MainMenuManager::HideAllPanels() {
    for (auto* panel : {mainMenu, playMenuWithTutorial, almanacMenu, rankingMenu, aboutMenu,
                        confirmNewGamePopup, guardianPopup, loadingScreen}) {
        panel->visible = false;
    }
    popupBacklay->opacity = 0;
}

void MainMenuManager::SwitchPanels(engine::Entity& from, engine::Entity& to) {
    if (Busy()) {
        return;
    }
    sliding_ = true;
    StartRoutine(SwitchRoutine(from, to));
}

// The second slide starts when the first has finished, and sliding_ drops after both. The panels
// are held by reference across the waits, so they must live as long as the routine.
engine::Routine MainMenuManager::SwitchRoutine(engine::Entity& from, engine::Entity& to) {
    co_await PanelSlide::Down(from, backlay, panelPlace_);
    co_await PanelSlide::Up(to, backlay, panelPlace_);
    sliding_ = false;
}

void MainMenuManager::ShowLoading(const std::string& text) {
    loadingScreen->visible = true;
    loadingScreen->Find("LoadingText")->text = text;
}

void MainMenuManager::PlayButtonPressed() {
    // Brought up to date before the panel slides in, so the wait time or today's hero is right
    // when it appears.
    ShowDailyState();
    SwitchPanels(*mainMenu, *playMenuWithTutorial);
}

void MainMenuManager::GoBackFromPlayMenu() {
    if (!ConfirmPopupOpen()) {
        SwitchPanels(*playMenuWithTutorial, *mainMenu);
    }
}

void MainMenuManager::AlmanacButtonPressed() {
    almanac_->Refresh();
    SwitchPanels(*mainMenu, *almanacMenu);
}

void MainMenuManager::GoBackFromAlmanacMenu() {
    SwitchPanels(*almanacMenu, *mainMenu);
}

void MainMenuManager::AboutButtonPressed() {
    SwitchPanels(*mainMenu, *aboutMenu);
}

void MainMenuManager::GoBackFromAboutMenu() {
    SwitchPanels(*aboutMenu, *mainMenu);
}

void MainMenuManager::EnableRankingMenu() {
    SwitchPanels(*mainMenu, *rankingMenu);
}

void MainMenuManager::GoBackFromRankingMenu() {
    SwitchPanels(*rankingMenu, *mainMenu);
}

void MainMenuManager::NewGameButtonPressed() {
    if (ConfirmPopupOpen() || Busy()) {
        return;
    }
    // Run() is shared with other scenes and may still carry the flag from TutorialButtonPressed,
    // so it is cleared here. A loadable save then leads to the confirmation popup; without one,
    // hero selection opens at once.
    GameManager::Run().isTutorial = false;
    if (!GameManager::CanLoadFromFile()) {
        GetEngine().Scenes().LoadInBackground("CharacterSelect");
        return;
    }
    OpenConfirmPopup();
}

void MainMenuManager::OpenConfirmPopup() {
    popupBacklay->opacity = 0.5f;
    sliding_ = true;
    StartRoutine([](MainMenuManager& menu) -> engine::Routine {
        // No backlay is passed to the slide, because the popup has its own, set to half opacity
        // above.
        co_await PanelSlide::Up(*menu.confirmNewGamePopup, nullptr, menu.panelPlace_);
        menu.sliding_ = false;
    }(*this));
}

void MainMenuManager::ConfirmNewGameButtonPressed() {
    HideAllPanels();
    // Reads the flag and clears it in one step, so a later confirmation isn't taken for a daily
    // one.
    if (std::exchange(confirmingDaily_, false)) {
        StartDailyRun();
        return;
    }
    GetEngine().Scenes().LoadInBackground("CharacterSelect");
}

// There are three outcomes: a spent attempt shows only the time left, a free one without a
// loadable save starts at once, and a free one with such a save asks first. In the last case
// confirmingDaily_ tells ConfirmNewGameButtonPressed what was agreed to.
void MainMenuManager::DailyButtonPressed() {
    if (ConfirmPopupOpen() || Busy()) {
        return;
    }
    const DailyAttempt daily(StoredPreferences::Current(), GetEngine().Time().NowMillis());
    if (daily.Spent()) {
        playMenuWithTutorial->Find(DailyTextName)->text =
            "You have played today's daily run. The next one opens in " +
            DailyAttempt::WaitText(daily.SecondsUntilNext()) + ".";
        return;
    }
    if (!GameManager::CanLoadFromFile()) {
        StartDailyRun();
        return;
    }
    confirmingDaily_ = true;
    OpenConfirmPopup();
}

void MainMenuManager::StartDailyRun() {
    // Made anew with the current time rather than passed on from DailyButtonPressed, since the
    // confirmation popup may have been open for a while in between.
    DailyAttempt daily(StoredPreferences::Current(), GetEngine().Time().NowMillis());
    // Spent before the run begins: leaving it, or the game, does not buy another try.
    if (!daily.Spend()) {
        ShowDailyState();
        return;
    }
    // Class and glory level come from the day's run, so hero selection is skipped. The date goes
    // into the settings as a number.
    const protocol::DailyRun today = daily.Run();
    RunSettings settings;
    settings.characterClass = static_cast<CharacterClass>(today.characterClass);
    settings.currentGloryLevel = static_cast<GloryLevel>(today.gloryLevel);
    settings.dailyDate = protocol::DailyDateNumber(daily.Today());
    HideAllPanels();
    ShowLoading("loading the daily run...");
    StartNewRun(GetEngine(), settings);
}

// Sets both the button caption and the line of text for the two states: the time left once the try
// is spent, or today's hero while it is open.
void MainMenuManager::ShowDailyState() {
    const DailyAttempt daily(StoredPreferences::Current(), GetEngine().Time().NowMillis());
    auto* text = playMenuWithTutorial->Find(DailyTextName);
    playMenuWithTutorial->Find(DailyButtonName)->text = daily.Spent() ? "Daily: played" : "Daily";
    if (daily.Spent()) {
        text->text =
            "The next daily run opens in " + DailyAttempt::WaitText(daily.SecondsUntilNext()) + ".";
        return;
    }
    text->text = "Today everyone plays the " +
                 ClassName(static_cast<CharacterClass>(daily.Run().characterClass)) +
                 ". One try a day.";
}

void MainMenuManager::CloseConfirmPopup() {
    if (Busy()) {
        return;
    }
    // Without this, cancelling a daily run and then confirming a normal new game would start the
    // daily one.
    confirmingDaily_ = false;
    sliding_ = true;
    StartRoutine([](MainMenuManager& menu) -> engine::Routine {
        co_await PanelSlide::Down(*menu.confirmNewGamePopup, nullptr, menu.panelPlace_);
        // Cleared after the slide, so the dimming stays until the popup has gone.
        menu.popupBacklay->opacity = 0;
        menu.sliding_ = false;
    }(*this));
}

void MainMenuManager::ContinueButtonPressed() {
    if (ConfirmPopupOpen()) {
        return;
    }
    HideAllPanels();
    ShowLoading("loading game...");
    // Tells the floor scene to load the saved run, so it is set before that scene is requested.
    GameManager::Run().AttemptLoad = true;
    GetEngine().Scenes().LoadInBackground("Floor");
}

void MainMenuManager::TutorialButtonPressed() {
    if (ConfirmPopupOpen()) {
        return;
    }
    auto& run = GameManager::Run();
    run.isTutorial = true;
    // Run() outlives this scene, so an AttemptLoad left over from ContinueButtonPressed would
    // otherwise still be set for the tutorial.
    run.AttemptLoad = false;
    playMenuWithTutorial->visible = false;
    ShowLoading("loading...");
    GetEngine().Scenes().LoadInBackground("Floor");
}

void MainMenuManager::OpenHighScoresScene() {
    HideAllPanels();
    ShowLoading("loading scores...");
    GetEngine().Scenes().LoadInBackground("HighScoresV2");
}

void MainMenuManager::OpenHistoryScene() {
    HideAllPanels();
    ShowLoading("loading past runs...");
    GetEngine().Scenes().LoadInBackground("History");
}

// Unlike the other popup, this one appears and goes at once through its visibility, without a
// slide or the sliding_ flag.
void MainMenuManager::OpenGuardianPopup() {
    guardianPopup->visible = true;
}

void MainMenuManager::CloseGuardianPopup() {
    guardianPopup->visible = false;
}

void MainMenuManager::OpenTwitter() {
    OpenLink(OutsideLink::Social, GetEngine().GetLog());
}

void MainMenuManager::OpenDiscord() {
    OpenLink(OutsideLink::Discord, GetEngine().GetLog());
}

void MainMenuManager::OpenWebsite() {
    OpenLink(OutsideLink::Website, GetEngine().GetLog());
}

}  // namespace vf
