/*
 * Checks the gold and the deck after buying wares, removing cards and opening chests. The tests
 * start from a new player made by Hero, set the gold, deck or price a rule depends on, call
 * WareSale, CardRemoval or TreasureChest, and read the player back. Refused purchases and removals
 * must leave gold and deck size as they were.
 */
#include "game/interact/InteractFixture.h"
#include "interact/CardRemoval.h"
#include "interact/TreasureChest.h"
#include "interact/WareSale.h"

namespace vf {
namespace {

class ShopRulesTest : public testing_support::InteractFixture {};

TEST_F(ShopRulesTest, WarePriceDoublesOnlyAtTheFinalGloryLevel) {
    struct Row {
        GloryLevel glory;
        int cost;
    };
    const Row rows[] = {{GloryLevel::Normal, 40},
                        {GloryLevel::One, 40},
                        {GloryLevel::Two, 40},
                        {GloryLevel::Final, 80}};
    auto card = Hero().deck.ByName("Sword");
    // A fixed base price keeps the rows independent of the card's own data: 40 stays 40 until the
    // final level makes it 80.
    card->shopCost = 40;
    for (const Row& row : rows) {
        EXPECT_EQ(WareSale::Cost(*card, row.glory), row.cost) << static_cast<int>(row.glory);
    }
}

TEST_F(ShopRulesTest, BuyingPaysAndAddsACopyOnlyWhenAffordable) {
    Player& player = Hero();
    const auto size = player.deck.originalCards.size();
    // One gold short of the price, to pin the boundary; exactly 80 is enough below.
    player.gold = 79;
    EXPECT_FALSE(WareSale::Buy(player, "Canteen", 80));
    EXPECT_EQ(player.gold, 79);
    EXPECT_EQ(player.deck.originalCards.size(), size);

    player.gold = 80;
    EXPECT_TRUE(WareSale::Buy(player, "Canteen", 80));
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(DeckNames(player).back(), "Canteen");

    player.gold = 100;
    // With 100 gold against a price of 10, only the unknown name can be the reason for the
    // refusal.
    EXPECT_FALSE(WareSale::Buy(player, "No Such Card", 10));
    EXPECT_EQ(player.gold, 100);
}

TEST_F(ShopRulesTest, RemovalNeedsTheGoldAndMoreThanFourLastingCards) {
    struct Row {
        const char* what;
        int gold;
        int lastingCards;
        bool possible;
    };
    // Each refused row breaks just one condition: four lasting cards with enough gold, or 49 gold
    // with enough cards.
    const Row rows[] = {
        {"five lasting cards", 50, 5, true},
        {"four lasting cards", 50, 4, false},
        {"one gold short", 49, 6, false},
        {"exactly the price", 50, 6, true},
    };
    for (const Row& row : rows) {
        Player& player = Hero();
        // With the three cards added below, the four-card row has a deck of seven and is still
        // refused, because only the Swords count.
        std::vector<std::string> names(row.lastingCards, "Sword");
        // Cards that exhaust or are consumed never count.
        names.insert(names.end(), {"Flask", "Health Potion", "Polish Armor"});
        player.deck.ResetHand(names);
        player.gold = row.gold;
        EXPECT_EQ(CardRemoval::IsPossible(player, 50), row.possible) << row.what;
    }
}

TEST_F(ShopRulesTest, RemovalPriceRisesByTenPerCardRemoved) {
    Player& player = Hero();
    player.deck.ResetHand({"Sword", "Sword", "Shield", "Shield", "Sword", "Shield", "Flask"});
    player.gold = 200;
    EXPECT_EQ(player.nextRemoveCardCost, 50);

    ASSERT_TRUE(CardRemoval::Remove(player, 0));
    EXPECT_EQ(player.gold, 150);
    // The index refers to the deck as the first removal left it, so 5 is now the Flask. The price
    // has risen to 60, which takes the gold from 150 to 90.
    ASSERT_TRUE(CardRemoval::Remove(player, 5));
    EXPECT_EQ(player.gold, 90);
    EXPECT_EQ(player.nextRemoveCardCost, 70);
    EXPECT_EQ(DeckNames(player),
              (std::vector<std::string>{"Sword", "Shield", "Shield", "Sword", "Shield"}));
}

TEST_F(ShopRulesTest, AnUnremovableOrMissingCardIsNeverTakenNorPaidFor) {
    Player& player = Hero();
    // Five other cards and 100 gold satisfy the count and the price, so a refusal can only come
    // from the chosen index.
    player.deck.ResetHand({"Sword", "Sword", "Sword", "Shield", "Shield", "Fatigue"});
    player.gold = 100;
    // Fatigue itself, then one index before the deck and one just past its end.
    for (int index : {5, -1, 6}) {
        EXPECT_FALSE(CardRemoval::CanRemove(player, index, 50)) << index;
        EXPECT_FALSE(CardRemoval::Remove(player, index)) << index;
    }
    EXPECT_EQ(player.gold, 100);
    EXPECT_EQ(player.nextRemoveCardCost, 50);
    EXPECT_EQ(player.deck.originalCards.size(), 6u);
}

TEST_F(ShopRulesTest, ChestGoldComesAtOnceAndSkippingAddsFive) {
    Player& player = Hero();
    player.gold = 10;
    Treasure chest(7, {"Sword", "Shield"});
    TreasureChest::TakeGold(chest, player);
    EXPECT_EQ(player.gold, 17);
    // The five gold come on top of the chest's seven: 10, then 17, then 22.
    TreasureChest::Skip(player);
    EXPECT_EQ(player.gold, 22);
}

TEST_F(ShopRulesTest, ChestCardJoinsTheDeckByIndex) {
    Player& player = Hero();
    Treasure chest(0, {"Canteen", "Poison Cup"});
    TreasureChest::TakeCard(chest, 1, player);
    EXPECT_EQ(DeckNames(player).back(), "Poison Cup");
    const auto size = player.deck.originalCards.size();
    // Indices start at 0, so 2 is the first one outside a chest of two cards.
    TreasureChest::TakeCard(chest, 2, player);
    EXPECT_EQ(player.deck.originalCards.size(), size);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No treasure card at index 2"));
}

TEST_F(ShopRulesTest, AChestNamingACardNoLongerInTheLibraryOffersAPoolCard) {
    Player& player = Hero();
    Treasure chest(3, {"Health Potion", "Canteen"});
    // Removed after the chest was filled, so the chest still names a card the library has lost.
    player.deck.DestroyFromLibrary("Health Potion");

    const auto& offered = TreasureChest::OfferedCards(chest, player);

    EXPECT_NE(offered[0], "Health Potion");
    EXPECT_TRUE(player.deck.InLibrary(offered[0]));
    // The replacement is written into the chest itself, so the chest no longer names the lost
    // card.
    EXPECT_EQ(chest.cards[0], offered[0]);
    EXPECT_EQ(offered[1], "Canteen");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "health potion replaced in treasure chest"));
}

}  // namespace
}  // namespace vf
