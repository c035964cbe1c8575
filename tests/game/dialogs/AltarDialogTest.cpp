/*
 * Drives the altar dialog as a player would: SetValues shows it for one altar, Tap presses a
 * button by name, and Describe reports what is on screen. Worshipping changes the player and marks
 * the altar as used. Worshipping and declining both close the dialog after a short wait on the
 * engine's clock, so tests advance the engine before they expect it gone, while OK on a used altar
 * closes it at once.
 */
#include "interact/dialogs/AltarDialog.h"

#include "content/Altars.h"
#include "game/dialogs/DialogFixture.h"
#include "interact/dialogs/BuyDialog.h"
#include "interact/dialogs/TreasureMenu.h"

namespace vf {
namespace {

class AltarDialogTest : public testing_support::DialogFixture {
  protected:
    AltarDialog dialog{*scene, Hooks()};
    std::shared_ptr<Altar> Named(const char* name) { return Altars::Instance().Find(name); }
};

TEST_F(AltarDialogTest, OffersWorshipWithTheAltarsNameAndBoon) {
    dialog.SetValues(Named("Cemetery"));
    const auto state = dialog.Describe();
    EXPECT_EQ(state.dialog, "AltarDialog");
    EXPECT_EQ(state.texts, (std::vector<std::string>{
                               "Cemetery", "Weak is more effective. Gain a Contagion card.",
                               "Worship at this altar?"}));
    ASSERT_EQ(state.buttons.size(), 2u);
    EXPECT_EQ(state.buttons[0].name, "WorshipButton");
    EXPECT_EQ(state.buttons[1].name, "NoButton");
    // The altar never pauses the floor.
    EXPECT_EQ(menuShowings, 0);
}

TEST_F(AltarDialogTest, WorshipAppliesTheAltarAndClosesAfterAShortWait) {
    const auto altar = Named("Vast Library");
    const int energy = Player::GetInstance().maxEnergy;
    dialog.SetValues(altar);
    Tap("WorshipButton");
    EXPECT_TRUE(altar->hasBeenWorshipped);
    EXPECT_EQ(Player::GetInstance().maxEnergy, energy + 2);
    EXPECT_EQ(Player::GetInstance().worshippedAltarNames,
              (std::vector<std::string>{"Vast Library"}));
    // A second press while it closes changes nothing more.
    Tap("WorshipButton");
    EXPECT_EQ(Player::GetInstance().maxEnergy, energy + 2);
    // The wait is 0.05 seconds from the first press. Two frames are taken off for the two taps,
    // and 0.001 more stops just short of the end; the next 0.01 goes past it.
    engine->Advance(0.05 - 2 * Frame - 0.001);
    EXPECT_TRUE(dialog.IsShowing());
    engine->Advance(0.01);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(Shown("AltarDialog"));
    // One switch back, although the button was pressed twice.
    EXPECT_EQ(switchBacks, 1);
}

TEST_F(AltarDialogTest, DecliningLeavesTheAltarUsableAndItIsOfferedAgain) {
    const auto altar = Named("Well Well Well");
    dialog.SetValues(altar);
    Tap("NoButton");
    engine->Advance(0.05);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(switchBacks, 1);
    // Declining leaves no mark on the altar or the player, which is why the same altar can ask
    // again below.
    EXPECT_FALSE(altar->hasBeenWorshipped);
    EXPECT_TRUE(Player::GetInstance().worshippedAltarNames.empty());

    dialog.SetValues(altar);
    EXPECT_TRUE(Shown("WorshipButton"));
    EXPECT_TRUE(HasText(dialog.Describe(), "Worship at this altar?"));
}

TEST_F(AltarDialogTest, AUsedUpAltarOnlySaysSoAndOkClosesAtOnce) {
    const auto altar = Named("Cemetery");
    dialog.SetValues(altar);
    Tap("WorshipButton");
    engine->Advance(0.05);
    // Taken after the worship, which has already added its Contagion card; pressing OK must not
    // add a second.
    const auto deck = DeckNames(Player::GetInstance());

    dialog.SetValues(altar);
    const auto state = dialog.Describe();
    EXPECT_TRUE(HasText(state, "This altar is used up."));
    ASSERT_EQ(state.buttons.size(), 1u);
    EXPECT_EQ(state.buttons[0].name, "OkButton");
    Tap("OkButton");
    EXPECT_FALSE(dialog.IsShowing());
    // One for the worship and one for OK.
    EXPECT_EQ(switchBacks, 2);
    EXPECT_EQ(DeckNames(Player::GetInstance()), deck);
}

TEST_F(AltarDialogTest, DryFountainBansThePotionFromLibraryPoolDeckOlderChestsAndWares) {
    Player& player = Player::GetInstance();
    player.deck.AddToDeck("Health Potion");
    player.gold = 500;
    const GridPos chestCell{2, 3};
    const GridPos wareCell{4, 1};
    // Chest and ware are placed before the worship, so the ban has to reach potions that are
    // already lying on the floor.
    level->Treasures().Set(chestCell, Treasure(4, {"Health Potion", "Canteen"}));
    level->Buyables().Set(wareCell, "Health Potion");

    dialog.SetValues(Named("Dry Fountain"));
    Tap("WorshipButton");
    engine->Advance(0.05);

    EXPECT_FALSE(player.deck.InLibrary("Health Potion"));
    EXPECT_EQ(CountInDeck(player, "Health Potion"), 0);
    EXPECT_FALSE(player.shouldPutHealthPotionsInShop);

    TreasureMenu chest(*scene, Hooks(), *level);
    chest.Show(chestCell);
    EXPECT_FALSE(Shown("Health Potion"));
    EXPECT_TRUE(Shown("Canteen"));
    // The stored chest itself has changed, not just what the menu shows; the Canteen beside the
    // potion stays.
    EXPECT_NE(level->Treasures().Find(chestCell)->cards[0], "Health Potion");
    chest.SkipButtonPressed();
    // Gives the chest menu time to go before the next dialog opens.
    engine->Advance(0.25);

    BuyDialog buy(*scene, Hooks(), *level);
    // The ware stays on its cell and is still named, but the dialog says it isn't for sale and
    // hides the buy button, which remains in the description with shown false.
    buy.Show(wareCell);
    const auto state = buy.Describe();
    EXPECT_TRUE(HasText(state, "Health Potion"));
    EXPECT_TRUE(HasText(state, BuyDialog::NotForSale));
    EXPECT_FALSE(Button(state, "BuyButton")->shown);
    Tap("NoButton");
    engine->Advance(0.05);
    EXPECT_FALSE(buy.IsShowing());
    // Nothing was paid for the ware: the gold has only risen from its 500.
    EXPECT_EQ(player.gold, 500 + 4 + 5);
}

}  // namespace
}  // namespace vf
