/*
 * Exercises the treasure menu against a level holding one chest: opening it, choosing a card,
 * confirming, skipping, and a cell with no chest. Tests drive the menu with simulated presses and
 * a hand-advanced clock, then read the player's gold and deck, the named entities on screen and
 * the fixture's counters. Gold is paid on opening, whereas a card joins the deck only on
 * confirming, so the tests check the two separately.
 */
#include "interact/dialogs/TreasureMenu.h"

#include <cmath>

#include "game/dialogs/DialogFixture.h"

namespace vf {
namespace {

class TreasureMenuTest : public testing_support::DialogFixture {
  protected:
    TreasureMenuTest() {
        level->Treasures().Set(cell, Treasure(7, {"Canteen", "Poison Cup"}));
        Player::GetInstance().gold = 10;
    }
    const GridPos cell{3, -2};
    // Members are built before the constructor body runs, so the menu exists before the chest is
    // placed and has to find it when Show is called.
    TreasureMenu menu{*scene, Hooks(), *level};
};

TEST_F(TreasureMenuTest, ShowingGivesTheGoldAtOnceAndFramesTheFirstCard) {
    menu.Show(cell);
    EXPECT_EQ(Player::GetInstance().gold, 17);
    EXPECT_EQ(menuShowings, 1);
    const auto state = menu.Describe();
    EXPECT_EQ(state.texts.front(), "7 gold pieces");
    EXPECT_TRUE(Shown("TreasureCard0") && Shown("TreasureCard1"));
    EXPECT_TRUE(Shown("Canteen"));
    EXPECT_TRUE(Shown("Poison Cup"));
    // The second card lies below the first.
    EXPECT_GT(Centre("Poison Cup").y, Centre("Canteen").y);
    EXPECT_EQ(menu.selectedCardIndex, 0);
    EXPECT_EQ(Centre("SelectionFrame"), Centre("Canteen"));
}

TEST_F(TreasureMenuTest, TheChosenCardIsFramedNotPaled) {
    menu.Show(cell);
    const engine::Entity& frame = *scene->Find("SelectionFrame");
    const engine::Entity& chosen = *scene->Find("Canteen");
    // Nothing is laid over the card's face: only a border round it.
    EXPECT_EQ(frame.fill.a, 0);
    const engine::Rect card = chosen.Bounds();
    int edges = 0;
    for (const auto& part : frame.Children()) {
        ++edges;
        EXPECT_EQ(part->fill.a, 255) << part->Name();
        const engine::Rect bar = part->Bounds();
        // A bar counts as outside when its centre is at least half the card's size away on one
        // axis, so a bar centred exactly on the card's edge still passes.
        const bool outside = std::abs(bar.centre.x - card.centre.x) >= card.size.x / 2 ||
                             std::abs(bar.centre.y - card.centre.y) >= card.size.y / 2;
        EXPECT_TRUE(outside) << part->Name() << " lies on the card";
    }
    EXPECT_EQ(edges, 4);
}

TEST_F(TreasureMenuTest, SkippingAddsFiveGoldAndNoCard) {
    menu.Show(cell);
    const auto deck = DeckNames(Player::GetInstance());
    Tap("SkipButton");
    // The starting 10, the chest's 7 and 5 for skipping, credited before the menu has closed.
    EXPECT_EQ(Player::GetInstance().gold, 22);
    engine->Advance(0.25 - Frame - 0.001);
    EXPECT_TRUE(menu.IsShowing());
    engine->Advance(0.01);
    EXPECT_FALSE(menu.IsShowing());
    EXPECT_FALSE(Shown("Canteen"));
    EXPECT_EQ(switchBacks, 1);
    EXPECT_EQ(DeckNames(Player::GetInstance()), deck);
}

TEST_F(TreasureMenuTest, PressingTheSecondCardSelectsItAndConfirmTakesIt) {
    menu.Show(cell);
    Press(Centre("Poison Cup"));
    EXPECT_EQ(menu.selectedCardIndex, 1);
    EXPECT_EQ(Centre("SelectionFrame"), Centre("Poison Cup"));
    EXPECT_EQ(CountSound("Light Click"), 1);
    // Resting on the card keeps it selected without clicking again.
    engine->Advance(5 * Frame);
    EXPECT_EQ(CountSound("Light Click"), 1);
    // A press elsewhere changes nothing.
    MoveTo({20, 20});
    // The pointer is still held down from the press on the second card, since Release comes only
    // after this check.
    EXPECT_EQ(menu.selectedCardIndex, 1);
    Release();

    Tap("ConfirmButton");
    // A repeated confirm must not add the card twice; the deck count of 1 below depends on it.
    Tap("ConfirmButton");
    engine->Advance(0.25);
    EXPECT_FALSE(menu.IsShowing());
    EXPECT_EQ(CountInDeck(Player::GetInstance(), "Poison Cup"), 1);
    EXPECT_EQ(CountInDeck(Player::GetInstance(), "Canteen"), 0);
    // The chest's gold stays, and nothing was added for the card.
    EXPECT_EQ(Player::GetInstance().gold, 17);
    EXPECT_EQ(switchBacks, 1);
}

TEST_F(TreasureMenuTest, ACellWithoutAChestIsLoggedAndOpensNothing) {
    menu.Show({9, 9});
    EXPECT_FALSE(menu.IsShowing());
    EXPECT_EQ(menuShowings, 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No treasure chest at 9, 9"));
}

}  // namespace
}  // namespace vf
