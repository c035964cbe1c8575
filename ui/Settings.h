#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "floor/FloorMenu.h"

namespace vf {

// What the floor scene lends its settings menu.
struct SettingsHost {
    // The tutorial offers "Main Menu" instead of saving.
    bool isTutorial = false;
    // The game version shown under the seed.
    std::string version;
    // The generation seed of the floor in play, read each time the menu opens.
    std::function<std::int64_t()> currentSeed;
    // Writes the run to the save file; throws when the file cannot be written.
    std::function<void()> saveRun;
    // Clears the floor and goes to the main menu, half a second after the save.
    std::function<void()> exitToMenu;
    // The menu has closed: exploration may take input again.
    std::function<void()> onClosed;
};

// The floor's small settings menu: save and exit (back to the main menu in the tutorial), sound
// and music on or off, the text size, the battle speed, and the seed with the game version. A tap
// outside the menu closes it. It lives no longer than its scene.
class Settings final : public FloorMenu {
  public:
    static constexpr double ExitDelay = 0.5;
    inline static const std::string MenuName = "SettingsMenu";
    inline static const std::string SaveExitName = "SaveAndExitButton";
    inline static const std::string SoundName = "SoundToggle";
    inline static const std::string MusicName = "MusicToggle";
    inline static const std::string TextSizeName = "TextSizeToggle";
    inline static const std::string BattleSpeedName = "BattleSpeedToggle";
    inline static const std::string SeedName = "SeedController";
    inline static const std::string SavingName = "SavingText";

    // Builds the menu, hidden, on the scene's screen.
    Settings(engine::Scene& scene, SettingsHost host);
    ~Settings() override;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void Show() override;
    // Hides the menu and tells the host; nothing when it is not shown.
    void Hide();
    bool IsShowing() const override;

    void SaveExitClicked();
    void ToggleSoundClicked();
    void ToggleMusicClicked();
    void ToggleTextSizeClicked();
    // Steps the battle speed 1×, 2×, 3× and round again.
    void BattleSpeedClicked();
    // The text size switch, shared with the main menu: flips and applies the stored size; the
    // caption of its button.
    static void ToggleTextSize(engine::Engine& engine);
    static std::string TextSizeCaption();

    // The menu as the player sees it: whether it is shown, its visible buttons and texts.
    nlohmann::json Describe() const override;

  private:
    void OnTap(engine::Vec2 point);
    void ShowButtons(bool shown);
    void UpdateTexts();

    engine::Scene& scene_;
    SettingsHost host_;
    engine::Buttons buttons_;
    engine::Gestures::Id tapId_;
    engine::Entity& menu_;
    engine::Entity& saveExit_;
    engine::Entity& sound_;
    engine::Entity& music_;
    engine::Entity& textSize_;
    engine::Entity& battleSpeed_;
    engine::Entity& seed_;
    engine::Entity& saving_;
    // The tap that opens the menu must not also close it.
    std::int64_t shownInFrame_ = -1;
};

}  // namespace vf
