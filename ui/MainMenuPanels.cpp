// The main menu's panels and their buttons.
#include "engine/Engine.h"
#include "run/GameManager.h"
#include "ui/Credits.h"
#include "ui/MainMenuManager.h"
#include "ui/OutsideLinks.h"
#include "ui/Settings.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

// Rows of buttons on a panel, from the top.
engine::Vec2 Row(int row) {
    // Offsets count from the panel's middle, 74 apart: Row(0) is at -225, Row(5) at 145 and Row(6)
    // at 219. A panel of the default height ends 280 below its middle, so Row(6) is used only on
    // the taller main menu.
    return {0, -225 + 74 * static_cast<float>(row)};
}

}  // namespace

// Row(6) is filled only when the engine can quit; without Quit it stays empty and nothing else
// moves. The height of 690 leaves room for the small link buttons at 300, below all the rows.
void MainMenuManager::BuildMainMenu() {
    mainMenu = &AddPanel("mainMenu", {460, 690});
    AddButton(*mainMenu, "PlayButton", "Play", Row(0), [this] { PlayButtonPressed(); });
    AddButton(*mainMenu, "RankingButton", "Rankings", Row(1), [this] { EnableRankingMenu(); });
    AddButton(*mainMenu, "AlmanacButton", "Almanac", Row(2), [this] { AlmanacButtonPressed(); });
    AddButton(*mainMenu, "AboutButton", "About", Row(3), [this] { AboutButtonPressed(); });
    AddButton(*mainMenu, "GuardianButton", "Guardian", Row(4), [this] { OpenGuardianPopup(); });
    AddButton(*mainMenu, TextSizeButtonName, Settings::TextSizeCaption(), Row(5), [this] {
        Settings::ToggleTextSize(GetEngine());
        // The caption is read once when the button is made, so it must be set again after the
        // toggle or the button would keep the old one.
        Find(TextSizeButtonName)->text = Settings::TextSizeCaption();
    });
    if (GetEngine().CanQuit()) {
        AddButton(*mainMenu, "QuitButton", "Quit", Row(6), [this] { GetEngine().Quit(); });
    }
    // The outside pages: a small button each, only when its address is configured.
    const struct {
        const char* name;
        const char* caption;
        OutsideLink link;
        void (MainMenuManager::*open)();
    } links[] = {{"SocialButton", "Social", OutsideLink::Social, &MainMenuManager::OpenTwitter},
                 {"DiscordButton", "Chat", OutsideLink::Discord, &MainMenuManager::OpenDiscord},
                 {"WebsiteButton", "Web", OutsideLink::Website, &MainMenuManager::OpenWebsite}};
    float x = -140;
    for (const auto& link : links) {
        auto& button = MakeButton(*mainMenu, link.name, link.caption, {x, 300}, {130, 64});
        button.drawOrder = mainMenu->drawOrder + 1;
        button.visible = !LinkAddress(link.link).empty();
        // The handler copies open because link and links are gone once this method returns, before
        // a press can come.
        buttons_.Add(button, [this, open = link.open] { (this->*open)(); });
        // x moves on for a hidden button too, so a link without an address leaves its place empty
        // and the others stay at their own of -140, 0 and 140.
        x += 140;
    }
}

void MainMenuManager::BuildPlayMenu() {
    playMenuWithTutorial = &AddPanel("playMenuWithTutorial");
    AddButton(*playMenuWithTutorial, "ContinueButton", "Continue", Row(0),
              [this] { ContinueButtonPressed(); });
    continueButton = playMenuWithTutorial->Find("ContinueButton");
    AddButton(*playMenuWithTutorial, "NewGameButton", "New Game", Row(1),
              [this] { NewGameButtonPressed(); });
    AddButton(*playMenuWithTutorial, "TutorialButton", "Tutorial", Row(2),
              [this] { TutorialButtonPressed(); });
    AddButton(*playMenuWithTutorial, DailyButtonName, "Daily", Row(3),
              [this] { DailyButtonPressed(); });
    // Wrapping at 420 leaves 20 on each side of the 460 wide panel. The label is made empty, and
    // it comes before ShowDailyState so that there is something to fill.
    auto& daily = MakeLabel(*playMenuWithTutorial, DailyTextName, "", Row(4), 22);
    daily.textStyle.wrapWidth = 420;
    daily.drawOrder = playMenuWithTutorial->drawOrder + 1;
    ShowDailyState();
    AddButton(*playMenuWithTutorial, "PlayBackButton", "Back", Row(5),
              [this] { GoBackFromPlayMenu(); });
}

void MainMenuManager::BuildRankingMenu() {
    rankingMenu = &AddPanel("rankingMenu");
    AddButton(*rankingMenu, "HighScoresButton", "High Scores", Row(0),
              [this] { OpenHighScoresScene(); });
    AddButton(*rankingMenu, "HistoryButton", "Past Runs", Row(1), [this] { OpenHistoryScene(); });
    // Row(5) instead of the next free row keeps Back where the play menu has it, on a panel of the
    // same size.
    AddButton(*rankingMenu, "RankingBackButton", "Back", Row(5),
              [this] { GoBackFromRankingMenu(); });
}

void MainMenuManager::BuildAboutMenu() {
    aboutMenu = &AddPanel("aboutMenu", {500, 700});
    MakeLabel(*aboutMenu, "AboutVersion", "Vellumfall " + GameManager::Version(), {0, -300}, 30)
        .drawOrder = 6;
    // Made empty: the pager's handler below finds it by name and fills it, so it has to exist
    // before Reset.
    auto& credits = MakeLabel(*aboutMenu, "AboutCredits", "", {0, -40}, 23);
    credits.textStyle.wrapWidth = 440;
    credits.drawOrder = 6;
    // The credits are too long for one readable page.
    aboutPager_ = std::make_unique<Pager>(*aboutMenu, buttons_, "About", engine::Vec2{0, 225},
                                          [this, pages = AboutPages()](int page) {
                                              // The pager keeps page within the count given to
                                              // Reset, so that count has to match this handler's
                                              // own copy of the pages.
                                              aboutMenu->Find("AboutCredits")->text =
                                                  pages[static_cast<std::size_t>(page)];
                                          });
    // Reset turns to page 0 and so calls the handler above; until then the credits are blank.
    aboutPager_->Reset(static_cast<int>(AboutPages().size()));
    AddButton(*aboutMenu, "AboutBackButton", "Back", {0, 300}, [this] { GoBackFromAboutMenu(); });
}

void MainMenuManager::BuildAlmanacMenu() {
    almanacMenu = &AddPanel("almanacMenu", {500, 700});
    almanac_ = std::make_unique<AlmanacPages>(*almanacMenu, buttons_);
    AddButton(*almanacMenu, "AlmanacBackButton", "Back", {0, 300},
              [this] { GoBackFromAlmanacMenu(); });
}

// Both popups are placed at panelPlace_, which must be set before this runs. The layers matter:
// popups are at 21 with their text at 22, the loading screen at 30 with its text at 31, so loading
// covers an open popup.
void MainMenuManager::BuildPopups() {
    confirmNewGamePopup = &MakePanel(ScreenRoot(), "confirmNewGamePopup", panelPlace_, {440, 300});
    confirmNewGamePopup->drawOrder = 21;
    auto& question = MakeLabel(*confirmNewGamePopup, "ConfirmText",
                               "Start a new game?\nYour saved run will be lost.", {0, -70}, 26);
    question.drawOrder = 22;
    AddButton(*confirmNewGamePopup, "ConfirmNewGameButton", "New Game", {0, 30},
              [this] { ConfirmNewGameButtonPressed(); });
    AddButton(*confirmNewGamePopup, "CancelNewGameButton", "Cancel", {0, 105},
              [this] { CloseConfirmPopup(); });

    guardianPopup = &MakePanel(ScreenRoot(), "guardianPopup", panelPlace_, {440, 420});
    guardianPopup->drawOrder = 21;
    auto& note = MakeLabel(*guardianPopup, "GuardianText", GuardianText(), {0, -50}, 23);
    note.textStyle.wrapWidth = 400;
    note.drawOrder = 22;
    AddButton(*guardianPopup, "CloseGuardianButton", "Close", {0, 150},
              [this] { CloseGuardianPopup(); });

    const auto& screen = GetEngine().GetScreen();
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    loadingScreen = &MakePanel(ScreenRoot(), "loadingScreen", size / 2, size);
    loadingScreen->drawOrder = 30;
    MakeLabel(*loadingScreen, "LoadingText", "loading...", {0, 0}, 34).drawOrder = 31;
}

}  // namespace vf
