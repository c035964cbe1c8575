/*
 * Builds the settings panel once, hidden, and afterwards only switches its visibility and texts.
 * Taps reach it in two ways: each button has its own handler in buttons_, while a separate
 * listener closes the panel when a tap falls outside it. The toggle handlers change a stored
 * preference or an audio player and then call UpdateTexts, which reads the captions back from
 * those sources, so the panel keeps no copy of their state. Saving, leaving and closing go through
 * the host's callbacks, each of which may be empty.
 */
#include "ui/Settings.h"

#include <exception>

#include "audio/MusicMaker.h"
#include "audio/NoiseMaker.h"
#include "core/ScreenLayers.h"
#include "core/StoredPreferences.h"
#include "engine/Engine.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

constexpr engine::Vec2 MenuSize{420, 560};
constexpr engine::Vec2 ButtonSize{320, 76};
constexpr int MenuDrawOrder = ScreenLayers::Dialogs;

// The position is the panel's centre and its parts are placed from there: with a height of 560, y
// runs from -280 to 280, and the top button at -215, 76 tall, reaches up to -253.
engine::Entity& MakeMenu(engine::Scene& scene) {
    const auto& screen = scene.GetEngine().GetScreen();
    auto& menu = scene.ScreenRoot().AddChild(Settings::MenuName);
    menu.position = {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2};
    menu.size = MenuSize;
    menu.picture = "UI/Panel";
    menu.fill = {40, 30, 36, 235};
    menu.drawOrder = MenuDrawOrder;
    menu.visible = false;
    return menu;
}

// Taps find the frontmost entity, so the menu's own parts sit in front of the panel.
engine::Entity& InFront(engine::Entity& part) {
    part.drawOrder = MenuDrawOrder + 1;
    return part;
}

engine::Entity& Button(engine::Entity& menu, const std::string& name, float y) {
    return InFront(MakeButton(menu, name, "", {0, y}, ButtonSize));
}

engine::Entity& Label(engine::Entity& menu, const std::string& name, float y, float size) {
    return InFront(MakeLabel(menu, name, "", {0, y}, size));
}

const char* OnOff(bool muted) {
    return muted ? "Off" : "On";
}

void AddShown(nlohmann::json& list, const engine::Entity& entity) {
    if (entity.Shown()) {
        list.push_back({{"name", entity.Name()}, {"text", entity.text}});
    }
}

}  // namespace

// The parts are made as children of menu_, so menu_ must stay declared before them in the class.
// saving_ at -20 lies over the music button at -35, which is why ShowButtons shows one or the
// other.
Settings::Settings(engine::Scene& scene, SettingsHost host)
    : scene_(scene),
      host_(std::move(host)),
      buttons_(scene),
      tapId_(scene.Input().OnTap([this](const engine::Gesture& tap) { OnTap(tap.point); })),
      menu_(MakeMenu(scene)),
      saveExit_(Button(menu_, SaveExitName, -215)),
      sound_(Button(menu_, SoundName, -125)),
      music_(Button(menu_, MusicName, -35)),
      textSize_(Button(menu_, TextSizeName, 55)),
      battleSpeed_(Button(menu_, BattleSpeedName, 145)),
      seed_(Label(menu_, SeedName, 225, 24)),
      saving_(Label(menu_, SavingName, -20, 40)) {
    buttons_.Add(saveExit_, [this] { SaveExitClicked(); });
    buttons_.Add(sound_, [this] { ToggleSoundClicked(); });
    buttons_.Add(music_, [this] { ToggleMusicClicked(); });
    buttons_.Add(textSize_, [this] { ToggleTextSizeClicked(); });
    buttons_.Add(battleSpeed_, [this] { BattleSpeedClicked(); });
}

// The tap listener captures this object, and the scene's input outlives the menu, so it has to be
// removed here.
Settings::~Settings() {
    scene_.Input().Remove(tapId_);
    menu_.Destroy();
}

// ShowButtons(true) matters when the menu is reopened after an exit hid the buttons. Without a
// seed callback the seed reads 0.
void Settings::Show() {
    menu_.visible = true;
    shownInFrame_ = scene_.GetEngine().GetClock().Frame();
    ShowButtons(true);
    const std::int64_t seed = host_.currentSeed ? host_.currentSeed() : 0;
    seed_.text = "Seed: " + std::to_string(seed) + "\nVersion: " + host_.version;
    UpdateTexts();
}

// The early return keeps onClosed to one call per closing, however often Hide is called.
void Settings::Hide() {
    if (!menu_.visible) {
        return;
    }
    menu_.visible = false;
    if (host_.onClosed) {
        host_.onClosed();
    }
}

bool Settings::IsShowing() const {
    return menu_.visible;
}

// A tap on the panel between its buttons leaves it open. On a 540-wide screen the 420-wide panel
// covers x from 60 to 480, so a tap at x = 30 closes it.
void Settings::OnTap(engine::Vec2 point) {
    if (!IsShowing() || shownInFrame_ == scene_.GetEngine().GetClock().Frame() ||
        menu_.Contains(point)) {
        return;
    }
    NoiseMaker::Instance().Play("Button");
    Hide();
}

void Settings::ShowButtons(bool shown) {
    for (auto* button : {&saveExit_, &sound_, &music_, &textSize_, &battleSpeed_}) {
        button->visible = shown;
    }
    saving_.visible = !shown;
}

void Settings::UpdateTexts() {
    saveExit_.text = host_.isTutorial ? "Main Menu" : "Save and Exit";
    sound_.text = std::string("Sound: ") + OnOff(NoiseMaker::Instance().IsMuted());
    music_.text = std::string("Music: ") + OnOff(MusicMaker::Instance().IsMuted());
    textSize_.text = TextSizeCaption();
    battleSpeed_.text =
        "Battles: " + std::to_string(StoredPreferences::Current().BattleSpeed()) + "×";
}

// The run is saved before the buttons are hidden: if the write throws, the error is logged, the
// buttons stay usable and no exit is scheduled. The tutorial saves no run and only records that it
// was played.
void Settings::SaveExitClicked() {
    if (host_.isTutorial) {
        StoredPreferences::Current().SetHasPlayedTutorial();
        saving_.text = "please wait...";
    } else {
        saving_.text = "saving...";
        try {
            if (host_.saveRun) {
                host_.saveRun();
            }
        } catch (const std::exception& e) {
            scene_.GetEngine().GetLog().Error(std::string("Could not save the game: ") + e.what());
            ShowButtons(true);
            return;
        }
    }
    ShowButtons(false);
    // The callback is copied into the lambda, so the delayed call does not reach back into this
    // menu.
    scene_.StartRoutine(engine::After(ExitDelay, [exit = host_.exitToMenu] {
        if (exit) {
            exit();
        }
    }));
}

void Settings::ToggleSoundClicked() {
    NoiseMaker::Instance().ToggleMute();
    UpdateTexts();
}

void Settings::ToggleMusicClicked() {
    MusicMaker::Instance().ToggleMute();
    UpdateTexts();
}

void Settings::ToggleTextSizeClicked() {
    ToggleTextSize(scene_.GetEngine());
    UpdateTexts();
}

void Settings::ToggleTextSize(engine::Engine& engine) {
    auto stored = StoredPreferences::Current();
    const TextSize next =
        stored.GetTextSize() == TextSize::Large ? TextSize::Normal : TextSize::Large;
    stored.SetTextSize(next);
    ApplyStoredTextSize(engine);
}

std::string Settings::TextSizeCaption() {
    return StoredPreferences::Current().GetTextSize() == TextSize::Large ? "Text: Large"
                                                                         : "Text: Normal";
}

void Settings::BattleSpeedClicked() {
    auto stored = StoredPreferences::Current();
    const int speed = stored.BattleSpeed();
    stored.SetBattleSpeed(speed == StoredPreferences::FastestBattleSpeed
                              ? StoredPreferences::SlowestBattleSpeed
                              : speed + 1);
    UpdateTexts();
}

// Parts that are not shown are left out: during the exit delay the open menu lists no buttons, and
// its texts are the seed and the saving line.
nlohmann::json Settings::Describe() const {
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    for (const auto* button : {&saveExit_, &sound_, &music_, &textSize_, &battleSpeed_}) {
        AddShown(buttons, *button);
    }
    for (const auto* label : {&seed_, &saving_}) {
        AddShown(texts, *label);
    }
    return {{"showing", IsShowing()}, {"buttons", buttons}, {"texts", texts}};
}

}  // namespace vf
