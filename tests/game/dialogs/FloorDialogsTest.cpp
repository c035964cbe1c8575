#include "interact/dialogs/FloorDialogs.h"

#include "content/Altars.h"
#include "game/dialogs/DialogFixture.h"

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
    const engine::Vec2 middle = FloorDialog::ScreenCentre;
    EXPECT_FALSE(dialogs.Covers(middle));
    dialogs.levelUp.Show(false);
    EXPECT_TRUE(dialogs.Covers(middle));
    EXPECT_FALSE(dialogs.Covers({2, 2}));
    Tap("OkButton");
    EXPECT_FALSE(dialogs.Covers(middle));
}

}  // namespace
}  // namespace vf
