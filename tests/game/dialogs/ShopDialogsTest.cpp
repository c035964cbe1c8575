/*
 * Exercises the two shop dialogs, one selling a card that lies on the floor and one removing a
 * card from the deck for gold. Each test sets the player's gold or deck, shows the dialog and taps
 * its buttons, then checks the gold, the deck, the level and the count of hand-backs to the floor.
 * Prices and button visibility are settled when a dialog is shown, so gold, deck and glory level
 * must be set before Show. Buying completes with one tap, while removing a picked card needs a
 * second one to confirm.
 */
#include "core/RunSettings.h"
#include "game/dialogs/DialogFixture.h"
#include "interact/dialogs/BuyDialog.h"
#include "interact/dialogs/RemoveDialog.h"

namespace vf {
namespace {

// Places one Canteen for sale in the level and opens the buy dialog on it.
class BuyDialogTest : public testing_support::DialogFixture {
  protected:
    // A ware is recorded in several places: the table of buyables, the grid's type and the tile
    // layers. All are filled here so that the buying test can see each one cleared. The members
    // declared below are already initialised when this body runs.
    BuyDialogTest() {
        level->Buyables().Set(ware, "Canteen");
        level->Grid().SetType(ware, FunctionalType::BuyableItem);
        level->PaintChanges();
        level->Layers().furniture->Set(ware.ToCell(), "_Canteen");
    }
    // Read from the card itself, so the tests follow the price in the card table. They do assume
    // that 100 gold is enough for it.
    int ShopCost() { return Player::GetInstance().deck.ByName("Canteen")->shopCost; }
    const GridPos ware{1, 2};
    BuyDialog dialog{*scene, Hooks(), *level};
};

TEST_F(BuyDialogTest, ShowsThePriceTheGoldAndTheCard) {
    Player::GetInstance().gold = 100;
    dialog.Show(ware);
    EXPECT_EQ(CountSound("Shopkeeper"), 1);
    EXPECT_EQ(menuShowings, 1);
    const auto state = dialog.Describe();
    EXPECT_TRUE(HasText(state, std::to_string(ShopCost()) + " gold pieces?"));
    EXPECT_TRUE(HasText(state, "Current gold: 100"));
    EXPECT_TRUE(Shown("Canteen"));
    EXPECT_TRUE(Button(state, "BuyButton")->shown);
    EXPECT_EQ(dialog.item, "Canteen");
    EXPECT_EQ(dialog.coords, ware);
}

TEST_F(BuyDialogTest, TheFinalGloryLevelDoublesThePriceAndHidesBuyWhenShort) {
    // Set after the dialog was built but before Show, which is when the price is worked out.
    World::Current().Instance<RunSettings>().currentGloryLevel = GloryLevel::Final;
    // One short of the doubled price, so the button is hidden only if the doubled price is also
    // the one compared with the gold.
    Player::GetInstance().gold = 2 * ShopCost() - 1;
    dialog.Show(ware);
    EXPECT_EQ(dialog.cost, 2 * ShopCost());
    EXPECT_FALSE(Shown("BuyButton"));
    EXPECT_TRUE(HasText(dialog.Describe(), std::to_string(2 * ShopCost()) + " gold pieces?"));
}

TEST_F(BuyDialogTest, BuyingPaysTakesTheCardAndClearsTheWare) {
    Player::GetInstance().gold = 100;
    dialog.Show(ware);
    Tap("BuyButton");
    // A few more frames after the tap's own, to let the dialog finish closing before the checks.
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(switchBacks, 1);
    EXPECT_EQ(Player::GetInstance().gold, 100 - ShopCost());
    EXPECT_EQ(DeckNames(Player::GetInstance()).back(), "Canteen");
    EXPECT_EQ(level->Buyables().Find(ware), nullptr);
    EXPECT_FALSE(level->Layers().functional->Has(ware.ToCell()));
    EXPECT_FALSE(level->Layers().furniture->Has(ware.ToCell()));
}

TEST_F(BuyDialogTest, LeavingKeepsTheWareForLater) {
    Player::GetInstance().gold = 100;
    dialog.Show(ware);
    Tap("NoButton");
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(Player::GetInstance().gold, 100);
    ASSERT_NE(level->Buyables().Find(ware), nullptr);
    // Opening it a second time shows that the ware can still be bought, not merely that its entry
    // is there.
    dialog.Show(ware);
    EXPECT_TRUE(Shown("BuyButton"));
}

// Opens the removal dialog on a deck with five lasting cards and a Flask, which does not count as
// one. Five is the fewest at which removal is offered, so a test that removes more than one card
// needs a larger deck.
class RemoveDialogTest : public testing_support::DialogFixture {
  protected:
    RemoveDialogTest() {
        Player::GetInstance().deck.ResetHand(
            {"Sword", "Shield", "Sword", "Shield", "Sword", "Flask"});
        Player::GetInstance().gold = 200;
    }
    // Drags the list up a row at a time until the card shows, then presses on it.
    void Pick(int index) {
        // The reference holds as long as this list is open. The loop below scrolls towards the
        // foot only, so a card already above the window is not brought back.
        const engine::Entity& thumb = *dialog.Chooser()->List().Thumbnails()[index];
        const engine::Vec2 middle = dialog.Chooser()->List().Window().WorldPosition();
        // The limit of 20 ends the loop if the card never comes into view. The drags begin on the
        // list too, but a scroll leaves the earlier pick as it was.
        for (int rows = 0; !thumb.Shown() && rows < 20; ++rows) {
            Press(middle);
            MoveTo(middle - engine::Vec2{0, 124});
            Release();
        }
        Press(thumb.WorldPosition());
        Release();
    }
    // Opens the dialog at the player's price, picks a card and removes it.
    void RemoveCard(int index) {
        // The price is read anew for each removal, so a second call pays the raised one.
        dialog.Show(Player::GetInstance().nextRemoveCardCost);
        Pick(index);
        Tap("RemoveCardButton");
        // The first tap merely asks; this one takes the gold and the card.
        Tap("ConfirmRemoveButton");
        engine->Advance(0.05);
    }
    RemoveDialog dialog{*scene, Hooks()};
};

TEST_F(RemoveDialogTest, ShowsThePriceAndTheDeckToPickFrom) {
    dialog.Show(50);
    EXPECT_EQ(CountSound("Shopkeeper"), 1);
    EXPECT_EQ(menuShowings, 1);
    const auto state = dialog.Describe();
    EXPECT_TRUE(HasText(state, "50 gold pieces?"));
    EXPECT_TRUE(HasText(state, "Current gold: 200"));
    EXPECT_TRUE(Button(state, "RemoveCardButton")->shown);
    EXPECT_EQ(dialog.Chooser()->List().Thumbnails().size(), 6u);
    EXPECT_EQ(dialog.selectedIndex, -1);
}

TEST_F(RemoveDialogTest, RemovingTwoCardsCostsFiftyThenSixtyAndOffersTheThirdAtSeventy) {
    // Seven lasting cards and a Flask: two removals leave five, just enough for the third to be
    // offered.
    Player::GetInstance().deck.ResetHand(
        {"Sword", "Shield", "Sword", "Shield", "Sword", "Shield", "Sword", "Flask"});
    RemoveCard(0);
    EXPECT_EQ(Player::GetInstance().gold, 150);
    EXPECT_EQ(switchBacks, 1);
    // Index 0 is now the Shield that followed the first Sword, so one of each has gone. The gold
    // falls from 200 to 150 and then by 60 to 90.
    RemoveCard(0);
    EXPECT_EQ(Player::GetInstance().gold, 90);
    EXPECT_EQ(DeckNames(Player::GetInstance()),
              (std::vector<std::string>{"Sword", "Shield", "Sword", "Shield", "Sword", "Flask"}));
    dialog.Show(Player::GetInstance().nextRemoveCardCost);
    EXPECT_TRUE(HasText(dialog.Describe(), "70 gold pieces?"));
}

TEST_F(RemoveDialogTest, RemoveAsksAgainNamingTheCardAndThePriceAndShowsWhatWasDone) {
    dialog.Show(50);
    Pick(1);
    Tap("RemoveCardButton");
    auto state = dialog.Describe();
    EXPECT_TRUE(HasText(state, "Remove Shield from your deck for 50 gold?"));
    EXPECT_TRUE(Button(state, "ConfirmRemoveButton")->shown);
    EXPECT_FALSE(Button(state, "RemoveCardButton")->shown);
    EXPECT_FALSE(Button(state, "NoButton")->shown);
    EXPECT_EQ(Player::GetInstance().gold, 200) << "nothing taken yet";
    // A press on the list behind the question picks nothing.
    const engine::Vec2 other = dialog.Chooser()->List().Thumbnails()[0]->WorldPosition();
    // The question is still open here, so this press on the first card must not move the pick away
    // from index 1.
    Press(other);
    Release();
    EXPECT_EQ(dialog.selectedIndex, 1);

    Tap("KeepCardButton");
    state = dialog.Describe();
    EXPECT_TRUE(Button(state, "RemoveCardButton")->shown) << "back to the deck, the pick kept";
    EXPECT_FALSE(Button(state, "ConfirmRemoveButton")->shown);
    EXPECT_EQ(dialog.selectedIndex, 1);
    // Declining the question leaves all six cards in the deck.
    EXPECT_EQ(Player::GetInstance().deck.originalCards.size(), 6u);

    Tap("RemoveCardButton");
    Tap("ConfirmRemoveButton");
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(Player::GetInstance().gold, 150);
    EXPECT_EQ(DeckNames(Player::GetInstance()),
              (std::vector<std::string>{"Sword", "Sword", "Shield", "Sword", "Flask"}));
    // The message is looked up in the scene because it has to stay visible after the dialog has
    // closed.
    const engine::Entity* result = scene->Find(RemoveDialog::ResultName);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Shown());
    EXPECT_EQ(result->text, "Shield was removed from your deck.\n150 gold left.");
    // Some frames have already passed since the message appeared, so this wait carries it beyond
    // its time.
    engine->Advance(RemoveDialog::ResultSeconds);
    EXPECT_EQ(scene->Find(RemoveDialog::ResultName), nullptr) << "gone after a moment";
}

TEST_F(RemoveDialogTest, TheTitleLiesInsideThePanelsFrame) {
    dialog.Show(50);
    const engine::Entity& panel = *scene->Find("RemoveDialog");
    const engine::Entity& title = *scene->Find("RemoveTitle");
    // The position is the panel's centre and y grows downwards, so the top edge lies half the
    // height less.
    const float panelTop = panel.WorldPosition().y - panel.size.y / 2;
    // The frame is drawn along the panel's edge; the title's glyphs start well below it.
    EXPECT_GT(title.WorldPosition().y - title.textStyle.size, panelTop + 30);
}

// Without a pick there is no card to name, so the first button skips the question and closes the
// dialog. The price of the next removal must not rise either.
TEST_F(RemoveDialogTest, YesWithoutAPickClosesWithoutCharging) {
    dialog.Show(50);
    Tap("RemoveCardButton");
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(switchBacks, 1);
    EXPECT_EQ(Player::GetInstance().gold, 200);
    EXPECT_EQ(Player::GetInstance().nextRemoveCardCost, 50);
    EXPECT_EQ(Player::GetInstance().deck.originalCards.size(), 6u);
}

// The second row holds five cards in all, but its Flask is not counted, which leaves four. The
// last row has enough cards and is one gold short of the price of 50.
TEST_F(RemoveDialogTest, RemovalIsOfferedOnlyWithFiveLastingCardsAndTheGold) {
    struct Row {
        const char* what;
        std::vector<std::string> deck;
        int gold;
        bool offered;
    };
    const std::vector<Row> rows = {
        {"five lasting cards", {"Sword", "Sword", "Sword", "Shield", "Shield", "Flask"}, 50, true},
        {"four lasting cards", {"Sword", "Sword", "Shield", "Shield", "Flask"}, 50, false},
        {"too little gold", {"Sword", "Sword", "Sword", "Shield", "Shield"}, 49, false},
    };
    for (const Row& row : rows) {
        Player::GetInstance().deck.ResetHand(row.deck);
        Player::GetInstance().gold = row.gold;
        dialog.Show(50);
        EXPECT_EQ(Shown("RemoveCardButton"), row.offered) << row.what;
        // Closes the dialog so that the next row's Show judges its own deck and gold.
        dialog.Hide();
    }
}

// Five lasting cards and 200 gold would allow a removal, so it is the pick of Fatigue alone that
// hides the button. Picking a Sword brings it back.
TEST_F(RemoveDialogTest, PickingAnUnremovableCardHidesRemove) {
    Player::GetInstance().deck.ResetHand(
        {"Sword", "Sword", "Sword", "Shield", "Shield", "Fatigue"});
    dialog.Show(50);
    Pick(5);
    EXPECT_EQ(dialog.selectedIndex, 5);
    EXPECT_FALSE(Shown("RemoveCardButton"));
    Pick(1);
    EXPECT_TRUE(Shown("RemoveCardButton"));
}

TEST_F(RemoveDialogTest, LeavingChangesNothing) {
    dialog.Show(50);
    // A card is picked first, to show that a pick by itself costs nothing.
    Pick(2);
    Tap("NoButton");
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(switchBacks, 1);
    EXPECT_EQ(Player::GetInstance().gold, 200);
    EXPECT_EQ(Player::GetInstance().deck.originalCards.size(), 6u);
}

}  // namespace
}  // namespace vf
