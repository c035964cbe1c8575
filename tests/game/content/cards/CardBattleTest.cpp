/*
 * Plays cards from the game's table in a running battle and checks what they do to creature
 * health, effects, energy, the hand and stored weapon damage. Each test sets a deck, starts a
 * fight, drags cards by hand slot and reads the outcome from the battle's shared state. Slots are
 * positions in a hand that changes with play, so a slot number is only good while its card stays
 * put.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/actions/GrowingWeapon.h"
#include "game/combat/BattleFixture.h"

namespace {

// Cards of the game's table played in the real battle with the same gestures a finger makes.
class CardBattleTest : public testing_support::BattleTest {
  protected:
    bool WithCardTable() const override { return true; }
    void SetUp() override {
        BattleTest::SetUp();
        // Ghost starts with Ethereal, which gives Dispel Magic one effect to consume before the
        // test adds others.
        AddKind("Ghost",
                {std::make_shared<testing_support::FixtureHit>("Poke", 0,
                                                               vf::CreatureAnimationType::None)},
                {vf::EffectsLib::EffectByName("Ethereal", 1)});
    }
    // The hand slot holding a card of this name.
    int SlotOf(const std::string& name) const {
        // Empty slots are null pointers, so the search checks the pointer before the name. With
        // duplicates the first match wins. A missing name records a failure but still returns the
        // hand's size, one past the last slot.
        const auto& hand = battle->State().playerHand;
        const auto it = std::find_if(hand.begin(), hand.end(),
                                     [&](const auto& card) { return card && card->name == name; });
        EXPECT_NE(it, hand.end()) << name;
        return static_cast<int>(it - hand.begin());
    }
    int CountInHand(const std::string& name) const {
        const auto& hand = battle->State().playerHand;
        return static_cast<int>(std::count_if(hand.begin(), hand.end(), [&](const auto& card) {
            return card && card->name == name;
        }));
    }
    // Drops an untargeted card onto the field.
    void PlayUntargeted(int handSlot) { Drag(handSlot, {0, 1}); }
};

TEST_F(CardBattleTest, DispelMagicHitsUnreducedAndTheGhostTurnsEtherealAgain) {
    UseDeck({"Dispel Magic", "Shield", "Shield", "Shield"});
    Fight({{"Ghost", 40}});
    auto& ghost = *battle->State().creatureCards[0];
    ghost.AddEffect(vf::EffectsLib::EffectByName("Poison", 4));
    ghost.AddEffect(vf::EffectsLib::EffectByName("Block", 6));
    PlayUntargeted(SlotOf("Dispel Magic"));
    // Ethereal, Poison and Block make three effects at 7 damage each: 40 - 21 = 19. The 6 Block
    // absorbs nothing.
    EXPECT_EQ(ghost.currentHealth, 19);
    EXPECT_TRUE(ghost.currentEffects.empty());
    EndTurnAndWait();
    EXPECT_TRUE(ghost.HasEffect("Ethereal"));
    // Health stays at 19 because the Poison was consumed before it could act.
    EXPECT_EQ(ghost.currentHealth, 19);
}

TEST_F(CardBattleTest, SpookySwordLeavesAWoundThatCostsFiveHealthToPlay) {
    UseDeck({"Spooky Sword", "Shield", "Shield", "Shield"});
    Fight({{"Dummy", 50}});
    // The slot is kept because the Wound appears in the very slot the sword was played from.
    const int sword = SlotOf("Spooky Sword");
    PlayOn(sword, 0);
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 32);
    ASSERT_EQ(battle->State().playerHand[static_cast<size_t>(sword)]->name, "Wound");
    // Energy and health are read after the sword is paid for, so the differences below belong to
    // the Wound alone.
    const int energy = battle->State().energyLeft;
    const int health = player().health;
    PlayUntargeted(sword);
    EXPECT_EQ(player().health, health - 5);
    EXPECT_EQ(battle->State().energyLeft, energy);
    EXPECT_EQ(CountInHand("Wound"), 0);
}

TEST_F(CardBattleTest, LightningRodTurnsTheHandIntoAshesThatCostOneEnergyEach) {
    UseDeck({"Lightning Rod", "Shield", "Shield", "Shield"});
    Fight({{"Dummy", 50}});
    PlayOn(SlotOf("Lightning Rod"), 0);
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 30);
    EXPECT_EQ(CountInHand("Ashes"), 4);
    // The rod costs 3 of the 4 starting energy, which leaves exactly enough for one Ashes.
    EXPECT_EQ(battle->State().energyLeft, 1);
    PlayUntargeted(0);
    EXPECT_EQ(battle->State().energyLeft, 0);
    EXPECT_EQ(CountInHand("Ashes"), 3);
}

TEST_F(CardBattleTest, GrappleTurnsAllFourEnergyIntoTwentyEightDamage) {
    UseDeck({"Grapple", "Shield", "Shield", "Shield"});
    Fight({{"Dummy", 50}});
    ASSERT_EQ(battle->State().energyLeft, 4);
    PlayOn(SlotOf("Grapple"), 0);
    // 4 energy at 7 damage each is 28, and 50 - 28 = 22.
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 22);
    EXPECT_EQ(battle->State().energyLeft, 0);
}

}  // namespace

namespace {

int DarkSwordDamage(const vf::PlayerCard& card) {
    // The cast is unchecked, so pass only cards whose action is this type, such as Dark Sword.
    return static_cast<const vf::GrowingWeaponAllCopiesPerCombat&>(*card.action).currentDamage;
}

TEST_F(CardBattleTest, DarkSwordGrowsEveryCopyInHandAndDeckForTheBattleOnly) {
    UseDeck({"Dark Sword", "Dark Sword", "Dark Sword", "Dark Sword", "Dark Sword"});
    Fight({{"Dummy", 200}});
    PlayOn(0, 0);
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 196);
    // The loop dereferences each slot without a null check, so it relies on a full hand after the
    // play.
    for (const auto& card : battle->State().playerHand) {
        EXPECT_EQ(DarkSwordDamage(*card), 8) << "the copies held in the hand grew too";
    }
    for (const auto& card : player().deck.originalCards) {
        EXPECT_EQ(DarkSwordDamage(*card), 8);
    }
    // Energy is topped up so that the cost of 2 per sword cannot block the later plays.
    battle->State().energyLeft = 10;
    PlayOn(1, 0);
    // The second sword hits with the grown value: 196 - 8 = 188.
    EXPECT_EQ(battle->State().creatureCards[0]->currentHealth, 188);
    // With 1 health left the third sword ends the battle, which is what resets the damage.
    battle->State().creatureCards[0]->currentHealth = 1;
    battle->State().energyLeft = 10;
    PlayOn(2, 0);
    e.Advance(1.0);
    Tap({0, 0});
    ASSERT_EQ(arena->Outcome(), "won");
    for (const auto& card : player().deck.originalCards) {
        EXPECT_EQ(DarkSwordDamage(*card), 4) << "back to its start after the battle";
    }
}

}  // namespace
