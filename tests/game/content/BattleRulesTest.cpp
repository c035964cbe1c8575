/*
 * Checks the arithmetic of battle on its own, with no battle running: damage against block,
 * healing, focus, health costs and gold. The rules change the hero or creature passed in and
 * return what was really lost or gained. Each test gets a new hero, since the player is a shared
 * instance that would otherwise carry its values along.
 */
#include "content/BattleRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/CreatureCard.h"
#include "content/EffectsLib.h"
#include "content/Fatigue.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "content/PlayerCard.h"
#include "support/TestWorld.h"

namespace {

using vf::BattleRules;

class BattleRulesTest : public ::testing::Test {
  protected:
    // The world member is built before this body runs, so the player is reset with the world
    // already in place.
    BattleRulesTest() { vf::Player::ResetInstance(); }

    vf::Player& Hero() { return vf::Player::GetInstance(); }
    static std::unique_ptr<vf::CreatureCard> Creature(int health) {
        return std::make_unique<vf::CreatureCard>(
            "Rat", "Rat", health,
            std::make_unique<vf::NonRandomActionManager>(vf::CreatureActionManager::ActionList{}),
            nullptr, 1, "A rat");
    }
    // Builds a card that differs only in its health cost and action; without an action it stands
    // for a plain card that adds no fatigue.
    static vf::PlayerCard Card(int healthCost, std::shared_ptr<vf::PlayerAction> action = {}) {
        vf::PlayerCard card("Card", 10, "Card", std::nullopt, 1, std::move(action));
        card.healthCost = healthCost;
        return card;
    }

    testing_support::TestWorld world;
};

TEST_F(BattleRulesTest, BlockSoaksWhatItCanAndIsSpent) {
    struct Case {
        int block, damage;
        bool useBlock;
        int healthLost, blockLeft;
        bool fullyBlocked;
    };
    // Block 5 against 8 loses 3 health and leaves no block; block 10 against 4 keeps 6. A blow
    // that ignores block takes the full 8 and leaves the 5 untouched. Zero damage counts as fully
    // blocked when block is in use, but not when it is ignored.
    const Case cases[] = {
        {5, 8, true, 3, 0, false}, {8, 8, true, 0, 0, true},   {10, 4, true, 0, 6, true},
        {3, 0, true, 0, 3, true},  {5, 8, false, 8, 5, false}, {0, 0, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto& hero = Hero();
        // The hero is shared by all cases, so health is refilled for each one.
        hero.health = hero.maxHealth = 20;
        hero.defense = c.block;
        const auto hit = BattleRules::HitPlayer(hero, c.damage, c.useBlock);
        EXPECT_EQ(hit.healthLost, c.healthLost) << c.block << " vs " << c.damage;
        EXPECT_EQ(hero.health, 20 - c.healthLost) << c.block << " vs " << c.damage;
        EXPECT_EQ(hero.defense, c.blockLeft) << c.block << " vs " << c.damage;
        EXPECT_EQ(hit.fullyBlocked, c.fullyBlocked) << c.block << " vs " << c.damage;
    }
}

// A killing blow left the hero's health below 0, which the results and the health bar showed.
TEST_F(BattleRulesTest, AKillingBlowTakesTheHealthLeftAndNoMore) {
    auto& hero = Hero();
    hero.maxHealth = 20;
    hero.health = 5;
    hero.defense = 2;
    // After 2 block, 28 damage remains, but only the 5 health there is can be lost, and the result
    // reports those 5.
    const auto hit = BattleRules::HitPlayer(hero, 30, true);
    EXPECT_EQ(hit.healthLost, 5);
    EXPECT_EQ(hero.health, 0);
    EXPECT_EQ(BattleRules::HitPlayer(hero, 4, false).healthLost, 0) << "nothing left to lose";
    EXPECT_EQ(hero.health, 0);
}

TEST_F(BattleRulesTest, BlockAndHealingStopAtTheirCaps) {
    auto& hero = Hero();
    hero.defense = 990;
    // 990 + 20 would pass the cap, so the sum is cut to MaxBlock.
    BattleRules::AddBlock(hero, 20);
    EXPECT_EQ(hero.defense, BattleRules::MaxBlock);
    hero.maxHealth = 20;
    hero.health = 15;
    BattleRules::HealPlayer(hero, 3);
    EXPECT_EQ(hero.health, 18);
    BattleRules::HealPlayer(hero, 30);
    EXPECT_EQ(hero.health, 20);
}

TEST_F(BattleRulesTest, FocusMultipliesOnlyBlowsThatUseIt) {
    EXPECT_EQ(BattleRules::Focused(6, true, 2), 12);
    EXPECT_EQ(BattleRules::Focused(6, false, 2), 6);
    // A factor of 1 leaves a focused blow unchanged, which is why 1 can serve as the resting
    // value.
    EXPECT_EQ(BattleRules::Focused(6, true, 1), 6);
}

TEST_F(BattleRulesTest, ACreatureIsHitThroughItsDefencesAndMayFallBelowZero) {
    auto rat = Creature(10);
    rat->AddEffect(vf::EffectsLib::EffectByName("Block", 5));
    // Block 5 takes the first part of the 8, so 3 gets through and 10 becomes 7. Block that is
    // used up is removed as an effect, not kept at 0.
    EXPECT_EQ(BattleRules::HitCreature(*rat, 8), 3);
    EXPECT_EQ(rat->currentHealth, 7);
    EXPECT_FALSE(rat->HasEffect("Block"));
    // Unlike the hero, a creature has no floor at 0: 7 - 9 gives -2, and the full 9 is reported.
    EXPECT_EQ(BattleRules::HitCreature(*rat, 9), 9);
    EXPECT_EQ(rat->currentHealth, -2);
}

TEST_F(BattleRulesTest, FatigueInTheOtherHeldCardsAddsToAPlaysHealthCost) {
    const auto fatigue = Card(0, std::make_shared<vf::Fatigue>(1));
    const auto heavyFatigue = Card(0, std::make_shared<vf::Fatigue>(2));
    const auto plain = Card(0);
    const auto costly = Card(2);
    struct Case {
        const vf::PlayerCard* played;
        std::vector<const vf::PlayerCard*> held;
        // An empty cost means the play asks for no health at all, which the rules keep apart from
        // a number.
        std::optional<int> cost;
    };
    // The held list leaves out the played card. In the fifth case the card's own 2 and the fatigue
    // of 1 and 2 add up to 5. In the last, a played Fatigue costs nothing, because only fatigue
    // among the held cards counts.
    const Case cases[] = {
        {&plain, {&plain, &plain}, std::nullopt},
        {&costly, {&plain}, 2},
        {&plain, {&fatigue}, 1},
        {&plain, {&fatigue, &fatigue}, 2},
        {&costly, {&fatigue, &heavyFatigue, &plain}, 5},
        {&fatigue, {&plain, &plain}, std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(BattleRules::HealthCostOfPlay(Hero(), *cases[i].played, cases[i].held),
                  cases[i].cost)
            << "case " << i;
    }
    EXPECT_TRUE(BattleRules::FatigueIn(fatigue));
    EXPECT_FALSE(BattleRules::FatigueIn(plain));
}

TEST_F(BattleRulesTest, TheHealthCostModifierScalesTheWholeCost) {
    auto& hero = Hero();
    hero.HealthCostModifier = 2.0f;
    const auto fatigue = Card(0, std::make_shared<vf::Fatigue>(1));
    // The modifier is applied to the sum: 2 x (2 + 1) = 6. Scaling only the card's own cost would
    // give 5, and scaling only the fatigue 4.
    EXPECT_EQ(BattleRules::HealthCostOfPlay(hero, Card(2), {&fatigue}), 6);
}

TEST_F(BattleRulesTest, GoldFromTaxAndLossNeverBelowZero) {
    auto& hero = Hero();
    hero.gold = 4;
    // The tax returns the gold gained, 3 x 2 = 6, and has already added it to the hero's 4.
    EXPECT_EQ(BattleRules::TaxCreatures(hero, 3, 2), 6);
    EXPECT_EQ(hero.gold, 10);
    BattleRules::LoseGold(hero, 7);
    EXPECT_EQ(hero.gold, 3);
    // Only 3 is left, so losing 7 empties the purse instead of leaving a debt.
    BattleRules::LoseGold(hero, 7);
    EXPECT_EQ(hero.gold, 0);
}

}  // namespace
