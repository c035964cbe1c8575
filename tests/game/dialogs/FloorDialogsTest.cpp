#include "interact/dialogs/FloorDialogs.h"

#include <algorithm>
#include <limits>

#include "content/Altars.h"
#include "game/dialogs/DialogFixture.h"
#include "run/FloorScreen.h"

namespace vf {
namespace {

class FloorDialogsTest : public testing_support::DialogFixture {
  protected:
    FloorDialogs dialogs{*scene, *level, Hooks()};
};

TEST_F(FloorDialogsTest, DescribesOnlyTheOpenDialogsWithTheirButtons) {
    EXPECT_TRUE(dialogs.Describe().empty());
    level->Signs().Set({1, 1}, "Hello");
    dialogs.sign.ShowSign({1, 1});
    dialogs.altar.SetValues(Altars::Instance().Find("Cemetery"));

    const auto open = dialogs.Describe();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].dialog, "AltarDialog");
    EXPECT_EQ(open[1].dialog, "SignDialog");
    EXPECT_EQ(open[1].texts, (std::vector<std::string>{"Hello"}));
    ASSERT_EQ(open[1].buttons.size(), 1u);
    EXPECT_EQ(open[1].buttons[0].caption, "OK");
    EXPECT_TRUE(open[1].buttons[0].shown);
}

TEST_F(FloorDialogsTest, AnOpenPanelCoversTheFloorUnderIt) {
    const auto& screen = engine->GetScreen();
    const engine::Vec2 middle{static_cast<float>(screen.width) / 2,
                              static_cast<float>(screen.height) / 2};
    EXPECT_FALSE(dialogs.Covers(middle));
    dialogs.levelUp.Show(false);
    EXPECT_TRUE(dialogs.Covers(middle));
    EXPECT_FALSE(dialogs.Covers({2, 2}));
    Tap("OkButton");
    EXPECT_FALSE(dialogs.Covers(middle));
}

// The lowest and highest draw order in a tree of widgets.
std::pair<int, int> OrderRange(const engine::Entity& entity) {
    std::pair<int, int> range{entity.drawOrder, entity.drawOrder};
    for (const auto& child : entity.Children()) {
        const auto [low, high] = OrderRange(*child);
        range = {std::min(range.first, low), std::max(range.second, high)};
    }
    return range;
}

// A tall dialog over the floor screen: every part of it draws in front of the screen's widgets
// (the level label once covered the removal dialog's title) and behind the loading panel.
TEST_F(FloorDialogsTest, DialogsDrawInFrontOfTheFloorScreenAndBehindItsLoadingPanel) {
    const FloorScreen screen(scene->ScreenRoot(), 540, 960);
    Player::GetInstance().deck.ResetHand({"Sword", "Shield", "Sword", "Shield", "Sword"});
    dialogs.remove.Show(50);
    dialogs.playerMenu.Show();
    for (const char* name : {"RemoveDialog", "PlayerMenu"}) {
        SCOPED_TRACE(name);
        const engine::Entity* panel = Widget(name);
        ASSERT_NE(panel, nullptr);
        const auto [dialogLow, dialogHigh] = OrderRange(*panel);
        EXPECT_GT(dialogLow, OrderRange(screen.root).second);
        EXPECT_LT(dialogHigh, OrderRange(screen.loadingScreen).first);
    }
}

// A sign's OK hides it at once, in the middle of the tap: the floor's own tap handler then found
// nothing covering it and walked the hero to the cell under the button (up the stairs, when the
// sign stands beside them).
TEST_F(FloorDialogsTest, TheTapThatHidesASignIsNotTheFloorsToo) {
    level->Signs().Set({1, 1}, "Mind the gap.");
    dialogs.sign.ShowSign({1, 1});
    const engine::Vec2 ok = Widget("OkButton")->WorldPosition();
    scene->Input().PointerDown(ok, engine->Now());
    scene->Input().PointerUp(ok, engine->Now());
    EXPECT_FALSE(dialogs.sign.IsShowing());
    EXPECT_TRUE(dialogs.Covers(ok)) << "in the frame the sign was hidden in";
    EXPECT_TRUE(dialogs.Covers({2, 2}));
    engine->Advance(Frame);
    EXPECT_FALSE(dialogs.Covers(ok));
}

}  // namespace
}  // namespace vf
