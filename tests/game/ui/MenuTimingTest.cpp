/*
 * Checks menu timing by advancing the engine's clock by chosen amounts and reading the scene after
 * each advance. A fixture builds a fresh test world with the game's scenes registered, and each
 * test loads the scene it needs by name before acting on it. The advances add up within a test, so
 * changing one moves the later checks to other moments.
 */
#include <gtest/gtest.h>

#include "engine/scene/Buttons.h"
#include "support/GameSounds.h"
#include "support/TestWorld.h"
#include "ui/EndOfRunScenes.h"
#include "ui/GameScenes.h"
#include "ui/PanelSlide.h"
#include "ui/RateGameDialog.h"

namespace {

struct MenuTimingTest : ::testing::Test {
    testing_support::TestWorld test;
    MenuTimingTest() {
        testing_support::AddGameSounds(test.engine->Assets());
        vf::RegisterGameScenes(test.engine->Scenes());
    }
    engine::Scene& Load(const char* name) {
        EXPECT_TRUE(test.engine->Scenes().Load(name));
        return *test.engine->CurrentScene();
    }
};

TEST_F(MenuTimingTest, PanelsSlideUpInSixStepsAndDownInEleven) {
    auto& scene = Load("History");
    auto& panel = scene.ScreenRoot().AddChild("Panel");
    auto& backlay = scene.ScreenRoot().AddChild("Backlay");
    const engine::Vec2 place{270, 640};
    backlay.opacity = 1;
    scene.StartRoutine(vf::PanelSlide::Up(panel, &backlay, place));
    test.engine->Advance(0.001);
    EXPECT_FLOAT_EQ(panel.position.y, place.y + 5 * vf::MenuUnit) << "starts five units below";
    // The slide moves in steps 0.02 s apart: 5 - 1.1 = 3.9 units are left after the first, while
    // the backlay goes from 1 to 0.85.
    test.engine->Advance(0.02);
    EXPECT_NEAR(panel.position.y, place.y + 3.9f * vf::MenuUnit, 0.01f) << "a first step of 1.1";
    EXPECT_NEAR(backlay.opacity, 0.85f, 1e-4f);
    test.engine->Advance(0.08);
    EXPECT_GT(panel.position.y, place.y) << "still rising after 0.10 s";
    // About 0.12 s in, the sixth step lands exactly on the place, so equality is checked without a
    // tolerance.
    test.engine->Advance(0.02);
    EXPECT_EQ(panel.position, place);

    scene.StartRoutine(vf::PanelSlide::Down(panel, &backlay, place));
    // Ten steps of 0.45 units make 4.5; the eleventh hides the panel and puts it back at its
    // place.
    test.engine->Advance(0.2);
    EXPECT_TRUE(panel.visible) << "4.5 units down after ten steps";
    EXPECT_NEAR(panel.position.y, place.y + 4.5f * vf::MenuUnit, 0.01f);
    test.engine->Advance(0.02);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.position, place);
}

TEST_F(MenuTimingTest, TheCreditsRollAfterASecondAndStopAtTheirHeight) {
    auto& credits = static_cast<vf::EndCreditsManager&>(Load("EndCredits"));
    EXPECT_EQ(test.audio->music, "Theme");
    test.engine->Advance(0.99);
    EXPECT_EQ(credits.Risen(), 0);
    // 0.99 + 0.05 = 1.04 s: just past the one-second wait, with time for a single roll step.
    test.engine->Advance(0.05);
    EXPECT_FLOAT_EQ(credits.Risen(), vf::EndCreditsManager::RollStep);
    test.engine->Advance(600);
    EXPECT_FLOAT_EQ(credits.Risen(), credits.BlockHeight());
    EXPECT_GT(credits.BlockHeight(), 1.0f);
    auto* text = credits.Find("creditsText");
    ASSERT_NE(text, nullptr);
    for (const char* source :
         {"crawl-tiles-data", "fonts-noto-color-emoji", "fonts-dejavu-core", "synthesised"}) {
        EXPECT_NE(text->text.find(source), std::string::npos) << source;
    }
}

TEST_F(MenuTimingTest, TheRatingRequestIsShownOnceWhateverThePlayerChooses) {
    auto& scene = Load("History");
    engine::Buttons buttons(scene);
    vf::RateGameDialog dialog(scene.ScreenRoot(), buttons, test.engine->GetLog());
    int closed = 0;
    dialog.onClosed = [&closed] { ++closed; };
    ASSERT_TRUE(vf::RateGameDialog::ShouldShow());
    // Show itself writes the preference, so a player who quits with the dialog open is not asked
    // again.
    dialog.Show();
    EXPECT_TRUE(dialog.Shown());
    EXPECT_FALSE(vf::RateGameDialog::ShouldShow()) << "stored as soon as it is shown";
    dialog.Close();
    EXPECT_FALSE(dialog.Shown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(test.engine->Preferences().GetInt(vf::RateGameDialog::prefKey), 1);
    EXPECT_FALSE(vf::RateGameDialog::ShouldShow());
}

}  // namespace
