/*
 * Plays attack cards by name and checks three results together: the message returned, the health
 * left on the creatures, and what the fake battle recorded. The battle and the helpers that make
 * heroes, creatures and cards come from CardFixture. Single-target cards are given a creature,
 * while area cards work on those placed in the battle. The battle lasts for a whole test, so later
 * plays see the energy, counts and creatures left by earlier ones.
 */
#include <gtest/gtest.h>

#include "game/content/cards/CardFixture.h"

namespace {

using testing_support::CardFixture;
using vf::CharacterClass;

class AttackCardsTest : public CardFixture {};

// A kill needs health to fall to zero or below: 5 - 6 = -1 refunds 2 energy, while Block 10
// absorbs the hit and nothing is refunded.
TEST_F(AttackCardsTest, DragonsRageRefundsEnergyOnlyWhenItKills) {
    Hero();
    const struct {
        const char* what;
        std::vector<std::pair<std::string, int>> effects;
        int healthAfter, energyGained;
        const char* message;
    } cases[] = {
        {"bare", {}, -1, 2, "You did 6 physical damage."},
        {"behind Block 10", {{"Block", 10}}, 5, 0, "You did 0 physical damage."},
    };
    for (const auto& c : cases) {
        // The battle adds up energy across cases, so the refund of the first would otherwise show
        // in the second.
        battle.energyGained = 0;
        auto& rat = Creature("Rat", 5, c.effects);
        EXPECT_EQ(Play(*Card("Dragon's Rage"), &rat), c.message) << c.what;
        EXPECT_EQ(rat.currentHealth, c.healthAfter) << c.what;
        EXPECT_EQ(battle.energyGained, c.energyGained) << c.what;
    }
}

// Each card played earlier in the turn is worth 3 damage, so three give 9 and 50 - 9 = 41. The
// count is read at each play, which is why the same card object gives two results.
TEST_F(AttackCardsTest, TwigBarrageCountsOnlyTheCardsPlayedBeforeIt) {
    Hero();
    const auto twigs = Card("Twig Barrage");
    auto& rat = Creature("Rat", 50);
    EXPECT_EQ(Play(*twigs, &rat), "You did 0 physical damage");
    EXPECT_EQ(rat.currentHealth, 50);
    battle.cardsThisTurn = 3;
    EXPECT_EQ(Play(*twigs, &rat), "You did 9 physical damage");
    EXPECT_EQ(rat.currentHealth, 41);
}

// Ethereal halves the ghost's damage to 5 while the rat takes the full 10. The message carries the
// amount for the last creature hit, so swapping the order changes the text but not the health
// lost.
TEST_F(AttackCardsTest, AreaAttackReportsTheDamageThatReachedTheLastEnemy) {
    Hero();
    const struct {
        bool ghostFirst;
        const char* message;
    } cases[] = {{true, "You did 10 magic damage"}, {false, "You did 5 magic damage"}};
    for (const auto& c : cases) {
        auto& ghost = Creature("Ghost", 30, {{"Ethereal", 1}});
        auto& rat = Creature("Rat", 30);
        Field(c.ghostFirst ? std::vector{&ghost, &rat} : std::vector{&rat, &ghost});
        EXPECT_EQ(Play(*Card("Fireball")), c.message);
        EXPECT_EQ(ghost.currentHealth, 25);
        EXPECT_EQ(rat.currentHealth, 20);
    }
}

// Health is not held at zero: 2 - 5 = -3. The fallen rat does not stop the attack from reaching
// the ogre.
TEST_F(AttackCardsTest, AreaAttackKeepsHittingCreaturesAlreadyBroughtDown) {
    Hero();
    auto& weak = Creature("Rat", 2);
    auto& strong = Creature("Ogre", 20);
    Field({&weak, &strong});
    EXPECT_EQ(Play(*Card("Fury Strike")), "You did 5 physical damage");
    EXPECT_EQ(weak.currentHealth, -3);
    EXPECT_EQ(strong.currentHealth, 15);
}

TEST_F(AttackCardsTest, AreaAttackOnAnEmptyFieldReportsNothing) {
    Hero();
    EXPECT_EQ(Play(*Card("Red Gem")), "You did 0 magic damage");
}

TEST_F(AttackCardsTest, RadiantLightHitsEveryoneThenHealsWithTheHealingBonus) {
    Hero(CharacterClass::Bishop);
    auto& player = vf::Player::GetInstance();
    // Lowered so that there is room for the full heal of 6; at full health the cap would hide it.
    player.health = 10;
    auto& rat = Creature("Rat", 20);
    Field({&rat});
    EXPECT_EQ(Play(*Card("Radiant Light")), "You did 4 magic damage and healed 6 health.");
    EXPECT_EQ(rat.currentHealth, 16);
    EXPECT_EQ(player.health, 16);
}

// Slot 1 is in the back row and slot 4 in the front. The second card acts on what the first left:
// 26 - 12 = 14 for the bat, and the rat stays at 22.
TEST_F(AttackCardsTest, RowAttacksHitEachRowForItsOwnAmount) {
    Hero();
    auto& top = Creature("Bat", 30);
    auto& bottom = Creature("Rat", 30);
    battle.Place(1, top);
    battle.Place(4, bottom);
    EXPECT_EQ(Play(*Card("Barrel Roll")), "You did 4 and 8 physical damage");
    EXPECT_EQ(top.currentHealth, 26);
    EXPECT_EQ(bottom.currentHealth, 22);
    EXPECT_EQ(Play(*Card("Compound Bow")), "You did 12 and 0 physical damage");
    EXPECT_EQ(top.currentHealth, 14);
    EXPECT_EQ(bottom.currentHealth, 22);
}

TEST_F(AttackCardsTest, GrappleSpendsAllEnergyAtSevenAPoint) {
    Hero();
    // Four points at 7 each make 28, and 40 - 28 leaves 12. The fake battle does not take the
    // energy away, so the card still costs 4 after the play.
    battle.energyLeft = 4;
    const auto grapple = Card("Grapple");
    auto& ogre = Creature("Ogre", 40);
    EXPECT_EQ(Play(*grapple, &ogre), "You did 28 physical damage!");
    EXPECT_EQ(ogre.currentHealth, 12);
    EXPECT_EQ(grapple->energyCost(), 4);
    EXPECT_EQ(grapple->EnergyCostStr(), "X");
}

// The bonus is rounded for each point before the energy multiplies it: 3 x 1.8 = 5.4 becomes 5,
// and 5 x 3 = 15. Rounding at the end would give 16.
TEST_F(AttackCardsTest, PsychicBlastScalesWithMagicDamageAndEnergyLeft) {
    Hero(CharacterClass::Sorcerer);
    battle.energyLeft = 3;
    auto& a = Creature("Rat", 40);
    auto& b = Creature("Bat", 40);
    Field({&a, &b});
    // 3 magic at 1.8 is 5 a point.
    EXPECT_EQ(Play(*Card("Psychic Blast")), "You did 15 magic damage!");
    EXPECT_EQ(a.currentHealth, 25);
    EXPECT_EQ(b.currentHealth, 25);
}

// Each amount is worked out from the player or the field when the card is played. Half of 21 is
// rounded down to 10.
TEST_F(AttackCardsTest, VariableAttacksReadThePlayerAtPlayTime) {
    auto& player = Hero(CharacterClass::Crusader);
    player.health = 21;
    player.defense = 9;
    const struct {
        const char* card;
        int damage;
    } cases[] = {
        {"Headbutt", 10},   // half of 21
        {"Crossbow", 9},    // the block, which stays
        {"Dictionary", 7},  // the starting deck
        {"Berserk", 9},     // 30 - 21 missing
        {"Angry Mob", 12},  // 6 for each of two enemies
    };
    for (const auto& c : cases) {
        auto& target = Creature("Ogre", 100);
        auto& other = Creature("Rat", 100);
        Field({&target, &other});
        EXPECT_EQ(Play(*Card(c.card), &target),
                  "You did " + std::to_string(c.damage) + " physical damage!")
            << c.card;
        // Checked for each card because Crossbow uses the block as its damage without spending it,
        // unlike Cleave.
        EXPECT_EQ(player.defense, 9) << c.card;
    }
}

// The block is cleared only after all enemies are hit, so both take 7. Clearing it after the first
// would leave nothing for the second. The defense text is refreshed once, not once per enemy.
TEST_F(AttackCardsTest, CleaveSpendsTheWholeBlockOnEveryEnemy) {
    auto& player = Hero();
    player.defense = 7;
    auto& a = Creature("Rat", 20);
    auto& b = Creature("Bat", 20);
    Field({&a, &b});
    EXPECT_EQ(Play(*Card("Cleave")), "You did 7 physical damage!");
    EXPECT_EQ(a.currentHealth, 13);
    EXPECT_EQ(b.currentHealth, 13);
    EXPECT_EQ(player.defense, 0);
    EXPECT_EQ(battle.defenseShown, 1);
}

// The message shows 16 because it uses the damage the battle returns, after focus has been
// applied.
TEST_F(AttackCardsTest, FocusMultipliesTheAttackThroughTheBattle) {
    Hero();
    battle.focus = 2;
    auto& ogre = Creature("Ogre", 40);
    EXPECT_EQ(Play(*Card("Sword"), &ogre), "You did 16 physical damage.");
    EXPECT_EQ(ogre.currentHealth, 24);
}

// The play still returns its usual message with 0, so the error in the log and the empty damage
// list are what show that no hit was tried.
TEST_F(AttackCardsTest, ATargetedCardWithoutATargetIsLoggedAndDoesNothing) {
    Hero();
    EXPECT_EQ(Play(*Card("Sword")), "You did 0 physical damage.");
    EXPECT_TRUE(env.Logged(engine::LogLevel::Error, "without a target"));
    EXPECT_TRUE(battle.damageDealt.empty());
}

}  // namespace
