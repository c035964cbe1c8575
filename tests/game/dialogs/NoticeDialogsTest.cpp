/*
 * Checks the dialogs that only tell the player something: signs, level-up notices and class
 * unlocks. Each test builds its dialog on the fixture's scene, opens it, reads its texts and
 * dismisses it with OkButton. The fixture's counters show the difference between them: a sign
 * neither covers the floor nor hands it back, while the other two hand it back when dismissed.
 */
#include "game/dialogs/DialogFixture.h"
#include "interact/dialogs/LevelUpDialog.h"
#include "interact/dialogs/SignDialog.h"
#include "interact/dialogs/UnlockClassDialog.h"
#include "progress/Achievements.h"

namespace vf {
namespace {

class NoticeDialogsTest : public testing_support::DialogFixture {};

TEST_F(NoticeDialogsTest, ASignShowsItsTextAndOkOnlyHidesIt) {
    level->Signs().Set({4, 4}, "Mind the gap.");
    SignDialog sign(*scene, Hooks(), *level);
    sign.ShowSign({4, 4});
    EXPECT_EQ(sign.Describe().texts, (std::vector<std::string>{"Mind the gap."}));
    EXPECT_EQ(menuShowings, 0);
    Tap("OkButton");
    EXPECT_FALSE(sign.IsShowing());
    EXPECT_EQ(switchBacks, 0);

    // No sign was set at this cell, so showing it logs an error and leaves the dialog closed.
    sign.ShowSign({0, 0});
    EXPECT_FALSE(sign.IsShowing());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No sign at 0, 0"));
}

TEST_F(NoticeDialogsTest, TheLevelUpNoticeTellsTheLevelTheHealthAndTheEnergyWhenItRose) {
    struct Row {
        bool energyIncreased;
    };
    // The rows differ only in whether energy rose, so the energy line must appear in the first
    // pass and be absent in the second.
    for (const Row row : {Row{true}, Row{false}}) {
        Player& player = Player::GetInstance();
        player.level = 4;
        player.HealthPerLevel = 3;
        LevelUpDialog notice(*scene, Hooks());
        notice.Show(row.energyIncreased);
        const auto state = notice.Describe();
        EXPECT_EQ(state.texts.front(), "Level 4");
        EXPECT_TRUE(HasText(state, "You've gained:\n\n+3 maximum health"));
        EXPECT_EQ(HasText(state, LevelUpDialog::EnergyLine), row.energyIncreased);
        // The count carries over from one pass to the next, so each pass compares with its own
        // starting value.
        const int before = switchBacks;
        Tap("OkButton");
        EXPECT_FALSE(notice.IsShowing());
        EXPECT_EQ(switchBacks, before + 1);
    }
}

TEST_F(NoticeDialogsTest, TwoUnlocksOfOneBattleAreAnnouncedNewestFirst) {
    auto& achievements = Achievements::Instance();
    UnlockClassDialog dialog(*scene, Hooks());
    // The floor asks every frame with no menu showing; the dialog covers the floor meanwhile.
    bool covered = false;
    achievements.unlockDialogRequested.Subscribe([&] {
        if (!covered) {
            dialog.Show();
        }
    });
    const auto checkEachFrame = [&] {
        // Worked out before the check, because the subscriber reads it to decide whether the
        // dialog may open. The floor counts as covered while showings outnumber hand-backs.
        covered = menuShowings > switchBacks;
        achievements.CheckClassUnlocked();
    };
    achievements.DoUnlock(CharacterClass::Sorcerer);
    achievements.DoUnlock(CharacterClass::Hoodlum);

    std::vector<std::string> announced;
    // Hoodlum, unlocked last, comes up in the first frame and Sorcerer in the second. The four
    // frames left over would reveal an unlock announced twice.
    for (int frame = 0; frame < 6; ++frame) {
        checkEachFrame();
        if (dialog.IsShowing()) {
            announced.push_back(Widget("UnlockText")->text);
            Tap("OkButton");
        }
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"THE HOODLUM", "THE SORCERER"}));
    EXPECT_EQ(CountSound("Unlock Class"), 2);
    EXPECT_EQ(switchBacks, 2);
    EXPECT_FALSE(dialog.IsShowing());
}

TEST_F(NoticeDialogsTest, NoPendingUnlockOpensNothing) {
    UnlockClassDialog dialog(*scene, Hooks());
    // With nothing to announce, Show must return without calling the hook that covers the floor;
    // otherwise the floor would wait for a dialog that never opened.
    dialog.Show();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(menuShowings, 0);
}

}  // namespace
}  // namespace vf
