// The floor's settings menu: its texts, saving and leaving (or leaving the tutorial), a save
// that fails, taps inside and outside, and the toggles with their stored choices.
#include "ui/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "audio/MusicMaker.h"
#include "audio/NoiseMaker.h"
#include "core/StoredPreferences.h"
#include "support/GameSounds.h"
#include "support/TestWorld.h"

namespace {

using vf::Settings;

// Drives the settings menu on an otherwise empty "Floor" scene through pointer input, and reads it
// back through Describe(). The host callbacks count into saves, exits and closes, while seed and
// failSave are read when a callback runs, so a test may change them after the menu is built. SetUp
// has to load the scene before Make builds a menu on it, and Open then shows the menu and steps
// one frame before the test sends its first tap. The mute tests also reset the sound and music
// makers held by the current World.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::AddGameSounds(e.Assets());
        e.Scenes().Register("Floor", [](engine::Engine& en) {
            return std::make_unique<engine::Scene>(en, "Floor");
        });
        ASSERT_TRUE(e.Scenes().Load("Floor"));
    }

    // Each call replaces the menu, so a reference from an earlier Make or Open dangles afterwards.
    // The old menu is destroyed only once the new one has been constructed.
    Settings& Make(bool tutorial) {
        vf::SettingsHost host;
        host.isTutorial = tutorial;
        host.version = "v4.5-DEV";
        host.currentSeed = [this] { return seed; };
        // The attempt is counted before the throw, so a failed save still raises saves: the
        // failing test sees 1 after the failure and 2 after the retry.
        host.saveRun = [this] {
            ++saves;
            if (failSave) {
                throw std::runtime_error("disk full");
            }
        };
        host.exitToMenu = [this] { ++exits; };
        host.onClosed = [this] { ++closes; };
        menu = std::make_unique<Settings>(*e.CurrentScene(), std::move(host));
        return *menu;
    }
    // Opens the menu and lets the frame of the opening tap pass.
    Settings& Open(bool tutorial = false) {
        Make(tutorial).Show();
        e.Step(engine::FixedStep);
        return *menu;
    }
    // Down and up share one point and one time, so the gesture has neither movement nor duration.
    // The step runs a frame before the test looks at the result.
    void TapAt(engine::Vec2 point) {
        auto& input = e.CurrentScene()->Input();
        input.PointerDown(point, e.Now());
        input.PointerUp(point, e.Now());
        e.Step(engine::FixedStep);
    }
    // The ASSERT returns from this helper only. When the name is missing, the failure is recorded,
    // no tap is sent and the calling test carries on.
    void TapOn(const std::string& name) {
        engine::Entity* entity = e.CurrentScene()->Find(name);
        ASSERT_NE(entity, nullptr) << name;
        TapAt(entity->WorldPosition());
    }
    // Looks the button up in what the menu describes as shown. "(hidden)" stands for a button that
    // isn't listed, which keeps it apart from one listed with the wrong text.
    std::string ButtonText(const std::string& name) const {
        const auto shown = menu->Describe();
        for (const auto& button : shown["buttons"]) {
            if (button["name"] == name) {
                return button["text"];
            }
        }
        return "(hidden)";
    }
    std::string Text(const std::string& name) const {
        const auto shown = menu->Describe();
        for (const auto& text : shown["texts"]) {
            if (text["name"] == name) {
                return text["text"];
            }
        }
        return "(hidden)";
    }
    // Counts since the test world began, so a caller takes the difference of two readings to judge
    // a single tap.
    int ButtonSounds() const {
        int count = 0;
        for (const auto& sound : t.audio->sounds) {
            count += sound.name == "Button" ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: e is bound to the engine inside t, and the menu,
    // declared after both, is destroyed before the engine its scene belongs to.
    testing_support::TestWorld t;
    engine::Engine& e = *t.engine;
    std::unique_ptr<Settings> menu;
    std::int64_t seed = 4321;
    bool failSave = false;
    int saves = 0;
    int exits = 0;
    int closes = 0;
};

TEST_F(SettingsTest, OpensWithTheTextsOfTheCurrentChoices) {
    const struct {
        bool tutorial;
        int soundMuted, musicMuted;
        const char *first, *sound, *music;
    } cases[] = {
        {false, 0, 0, "Save and Exit", "Sound: On", "Music: On"},
        {false, 1, 0, "Save and Exit", "Sound: Off", "Music: On"},
        {true, 0, 1, "Main Menu", "Sound: On", "Music: Off"},
    };
    for (const auto& c : cases) {
        e.Preferences().SetInt("isMuted", c.soundMuted);
        e.Preferences().SetInt("isMusicMuted", c.musicMuted);
        // Both makers are reset after the preferences are written, so that each case starts from
        // its own stored values and not from what the previous case left in them.
        vf::World::Current().Reset<vf::NoiseMaker>();
        vf::World::Current().Reset<vf::MusicMaker>();
        Open(c.tutorial);
        EXPECT_TRUE(menu->IsShowing());
        EXPECT_EQ(ButtonText(Settings::SaveExitName), c.first);
        EXPECT_EQ(ButtonText(Settings::SoundName), c.sound);
        EXPECT_EQ(ButtonText(Settings::MusicName), c.music);
        EXPECT_EQ(ButtonText(Settings::TextSizeName), "Text: Normal");
        EXPECT_EQ(Text(Settings::SeedName), "Seed: 4321\nVersion: v4.5-DEV");
        EXPECT_EQ(Text(Settings::SavingName), "(hidden)");
    }
}

TEST_F(SettingsTest, ReadsTheSeedOfTheFloorInPlayEachTimeItOpens) {
    Open();
    // The same menu is hidden and shown again without a new Make, so 99 can only appear if the
    // seed is asked for on showing, not on construction.
    menu->Hide();
    seed = 99;
    menu->Show();
    EXPECT_EQ(Text(Settings::SeedName), "Seed: 99\nVersion: v4.5-DEV");
}

TEST_F(SettingsTest, SaveAndExitSavesThenLeavesHalfASecondLater) {
    Open();
    TapOn(Settings::SaveExitName);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Text(Settings::SavingName), "saving...");
    // With no buttons left during the wait, a second tap cannot start another save or exit.
    EXPECT_TRUE(menu->Describe()["buttons"].empty());
    // The two advances bracket the half second: after 0.4 the exit must still be pending, after
    // 0.2 more it must have happened exactly once.
    e.Advance(0.4);
    EXPECT_EQ(exits, 0);
    e.Advance(0.2);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(e.Preferences().HasKey("hasPlayedTutorial"));
}

TEST_F(SettingsTest, TheTutorialsMainMenuStoresThatItWasPlayedAndSavesNothing) {
    Open(true);
    TapOn(Settings::SaveExitName);
    EXPECT_EQ(saves, 0);
    // This flag is stored as the string "true", unlike the toggles, which store integers.
    EXPECT_EQ(e.Preferences().GetString("hasPlayedTutorial"), "true");
    EXPECT_EQ(Text(Settings::SavingName), "please wait...");
    e.Advance(0.6);
    EXPECT_EQ(exits, 1);
}

TEST_F(SettingsTest, AFailedSaveKeepsThePlayerInTheMenuWithTheButtonsUsable) {
    failSave = true;
    Open();
    TapOn(Settings::SaveExitName);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "disk full"));
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_EQ(Text(Settings::SavingName), "(hidden)");
    EXPECT_EQ(ButtonText(Settings::SaveExitName), "Save and Exit");
    // A full second is well past the delay of a successful save, so this would catch an exit
    // scheduled in spite of the failure.
    e.Advance(1);
    EXPECT_EQ(exits, 0);

    TapOn(Settings::SoundName);
    EXPECT_EQ(ButtonText(Settings::SoundName), "Sound: Off");
    failSave = false;
    TapOn(Settings::SaveExitName);
    EXPECT_EQ(saves, 2);
    e.Advance(0.6);
    EXPECT_EQ(exits, 1);
}

TEST_F(SettingsTest, ATapInsideKeepsItOpenAndATapOutsideClosesIt) {
    // The reference stays valid through the loop because the cases call only Show, never Make.
    auto& shown = Open();
    const engine::Entity& panel = *e.CurrentScene()->Find(Settings::MenuName);
    const engine::Vec2 centre = panel.WorldPosition();
    // Offsets are taken from the panel's centre with y growing downwards. For a half size of 200
    // by 300, the corner case lies at (190, -290) from the centre, 10 inside both edges, and the
    // case below the panel at (0, 320).
    const engine::Vec2 half = panel.size / 2;
    const struct {
        engine::Vec2 point;
        bool closes;
    } cases[] = {
        {centre + engine::Vec2{0, half.y - 15}, false},            // the panel below the seed
        {centre + engine::Vec2{half.x - 10, 10 - half.y}, false},  // its top right corner
        {centre + engine::Vec2{0, half.y + 20}, true},             // just below it
        {{5, 5}, true},                                            // the far corner of the screen
    };
    for (const auto& c : cases) {
        // Read before Show, so the difference checked below also proves that showing the menu
        // plays no button sound.
        const int sounds = ButtonSounds();
        // Shown anew for each case, since the case before may have closed it. The step then
        // separates this opening from the tap that follows.
        shown.Show();
        e.Step(engine::FixedStep);
        closes = 0;
        TapAt(c.point);
        EXPECT_EQ(shown.IsShowing(), !c.closes) << c.point.x << "," << c.point.y;
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        EXPECT_EQ(ButtonSounds() - sounds, c.closes ? 1 : 0);
    }
    // Closed, a tap anywhere is the floor's business.
    closes = 0;
    TapAt({5, 5});
    EXPECT_EQ(closes, 0);
}

TEST_F(SettingsTest, TheTapThatOpensTheMenuDoesNotCloseIt) {
    // A settings icon in the corner, outside the menu, whose tap handler runs before the
    // menu's: the menu then sees the opening tap as one outside it.
    const engine::Vec2 icon{5, 5};
    // Registered before Make so that it runs ahead of the menu's own handler. It reads menu
    // through this at tap time, so it doesn't matter that the pointer is still null here.
    e.CurrentScene()->Input().OnTap([this, icon](const engine::Gesture& tap) {
        if (tap.point == icon) {
            menu->Show();
        }
    });
    auto& settings = Make(false);
    TapAt(icon);
    EXPECT_TRUE(settings.IsShowing());
    // A later tap, outside the menu and away from the icon, must close it: only the opening tap is
    // spared.
    TapAt({500, 900});
    EXPECT_FALSE(settings.IsShowing());
}

TEST_F(SettingsTest, TogglingTwiceLeavesEachStoredChoiceWhereItWas) {
    // Each toggle starts once from 0 and once from 1, so both directions are covered and a button
    // that always wrote the same value would fail.
    const struct {
        std::string button;
        std::string key;
        int first;
        const char *once, *twice;
    } cases[] = {
        {Settings::SoundName, "isMuted", 0, "Sound: Off", "Sound: On"},
        {Settings::SoundName, "isMuted", 1, "Sound: On", "Sound: Off"},
        {Settings::MusicName, "isMusicMuted", 0, "Music: Off", "Music: On"},
        {Settings::MusicName, "isMusicMuted", 1, "Music: On", "Music: Off"},
    };
    for (const auto& c : cases) {
        e.Preferences().SetInt(c.key, c.first);
        vf::World::Current().Reset<vf::NoiseMaker>();
        vf::World::Current().Reset<vf::MusicMaker>();
        Open();
        TapOn(c.button);
        // 1 - first is the flipped choice, 0 to 1 or 1 to 0. The default of -1 matches neither, so
        // a key that was never stored cannot pass.
        EXPECT_EQ(e.Preferences().GetInt(c.key, -1), 1 - c.first) << c.key;
        EXPECT_EQ(ButtonText(c.button), c.once);
        TapOn(c.button);
        EXPECT_EQ(e.Preferences().GetInt(c.key, -1), c.first) << c.key;
        EXPECT_EQ(ButtonText(c.button), c.twice);
        EXPECT_TRUE(menu->IsShowing());
    }
}

TEST_F(SettingsTest, MutingMusicStopsItAndUnmutingStartsTheSongAgain) {
    // The song starts before the menu exists and is not named again, so the music maker itself has
    // to remember it while muted.
    vf::MusicMaker::Instance().Play("Obsidian");
    Open();
    TapOn(Settings::MusicName);
    EXPECT_EQ(t.audio->music, "");
    TapOn(Settings::MusicName);
    EXPECT_EQ(t.audio->music, "Obsidian");
}

TEST_F(SettingsTest, TheTextSizeToggleIsStoredAndScalesEveryText) {
    Open();
    TapOn(Settings::TextSizeName);
    EXPECT_EQ(ButtonText(Settings::TextSizeName), "Text: Large");
    EXPECT_EQ(e.Preferences().GetInt("textSize", -1), 1);
    EXPECT_GT(e.TextScale(), 1.0f);
    TapOn(Settings::TextSizeName);
    EXPECT_EQ(ButtonText(Settings::TextSizeName), "Text: Normal");
    // Exact equality is intended: going back to normal must restore the scale itself, not a value
    // near it.
    EXPECT_EQ(e.TextScale(), 1.0f);
}

TEST_F(SettingsTest, TheBattleSpeedStepsThroughOneTwoThreeTimesAndIsStored) {
    Open();
    EXPECT_EQ(ButtonText(Settings::BattleSpeedName), "Battles: 1×");
    // The first pair is spelled out to fix the element type for the braced ones after it. The
    // third tap wraps from 3 back to 1.
    for (const auto& [shown, stored] :
         {std::pair{"Battles: 2×", 2}, {"Battles: 3×", 3}, {"Battles: 1×", 1}}) {
        TapOn(Settings::BattleSpeedName);
        EXPECT_EQ(ButtonText(Settings::BattleSpeedName), shown);
        EXPECT_EQ(e.Preferences().GetInt("battleSpeed", -1), stored);
    }
    // A value the game never writes reads as the normal speed.
    for (const int odd : {0, 4, -2}) {
        e.Preferences().SetInt("battleSpeed", odd);
        EXPECT_EQ(vf::StoredPreferences::Current().BattleSpeed(), 1) << odd;
    }
    EXPECT_TRUE(menu->IsShowing()) << "taps on the button stay inside the menu";
}

}  // namespace
