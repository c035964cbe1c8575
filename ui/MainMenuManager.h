#pragma once
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "ui/AlmanacPages.h"
#include "ui/Pager.h"

namespace vf {

// The main menu: its panels slide in and out; from here a run is continued, started or the
// tutorial played, and the almanac, the about page, the rankings and the history are opened.
class MainMenuManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "NewMenu";
    // The preference key the tutorial sets when it is finished.
    static constexpr const char* HasPlayedTutorialStr = "hasPlayedTutorial";
    static constexpr const char* TextSizeButtonName = "TextSizeButton";
    // Shown when neither the saved run nor its backup could be read.
    static constexpr const char* UnreadableSaveName = "UnreadableSaveNotice";
    static constexpr const char* UnreadableSaveText =
        "Your saved run could not be read.\nIt is kept aside; a new run starts afresh.";
    static constexpr const char* DailyButtonName = "DailyButton";
    // Under the daily button: today's class, or when the next daily run opens.
    static constexpr const char* DailyTextName = "DailyText";

    explicit MainMenuManager(engine::Engine& engine);
    void Start() override;

    void PlayButtonPressed();
    void ContinueButtonPressed();
    void NewGameButtonPressed();
    void ConfirmNewGameButtonPressed();
    void CloseConfirmPopup();
    void TutorialButtonPressed();
    // Starts today's daily run (asking first when a saved run would be lost), or says it was
    // played today already and when the next one opens.
    void DailyButtonPressed();
    void AlmanacButtonPressed();
    void AboutButtonPressed();
    void OpenHighScoresScene();
    void OpenHistoryScene();
    void GoBackFromPlayMenu();
    void GoBackFromAlmanacMenu();
    void GoBackFromAboutMenu();
    void GoBackFromRankingMenu();
    void EnableRankingMenu();
    void OpenGuardianPopup();
    void CloseGuardianPopup();
    void OpenTwitter();
    void OpenDiscord();
    void OpenWebsite();

    // Whether the confirmation before a new game is open.
    bool ConfirmPopupOpen() const { return confirmNewGamePopup->visible; }

  private:
    void BuildMainMenu();
    void BuildPlayMenu();
    void BuildRankingMenu();
    void BuildAboutMenu();
    void BuildAlmanacMenu();
    void BuildPopups();
    engine::Entity& AddPanel(const std::string& name, engine::Vec2 size = {460, 560});
    void AddButton(engine::Entity& parent, const std::string& name, const std::string& caption,
                   engine::Vec2 offset, std::function<void()> onPress);
    // Slides one panel out and the next one in; presses in between are ignored.
    void SwitchPanels(engine::Entity& from, engine::Entity& to);
    engine::Routine SwitchRoutine(engine::Entity& from, engine::Entity& to);
    void HideAllPanels();
    void ShowLoading(const std::string& text);
    void OpenConfirmPopup();
    void ShowDailyState();
    void StartDailyRun();
    bool Busy() const { return sliding_; }

    engine::Buttons buttons_;
    engine::Entity* backlay = nullptr;
    engine::Entity* popupBacklay = nullptr;
    engine::Entity* mainMenu = nullptr;
    engine::Entity* playMenuWithTutorial = nullptr;
    engine::Entity* almanacMenu = nullptr;
    engine::Entity* rankingMenu = nullptr;
    engine::Entity* aboutMenu = nullptr;
    engine::Entity* continueButton = nullptr;
    engine::Entity* confirmNewGamePopup = nullptr;
    engine::Entity* guardianPopup = nullptr;
    engine::Entity* loadingScreen = nullptr;
    std::unique_ptr<AlmanacPages> almanac_;
    std::unique_ptr<Pager> aboutPager_;
    bool sliding_ = false;
    // The open confirmation is for the daily run, not for a new game.
    bool confirmingDaily_ = false;
    // Where every panel sits when it is shown.
    engine::Vec2 panelPlace_;
};

}  // namespace vf
