/*
 * Runs single creature actions directly, without an action manager choosing them, and checks the
 * message, the numbers and who was changed. An action is executed with the acting creature; its
 * effects land on that creature, on all creatures placed in the fake battle, or on the player, and
 * the battle counts or lists the requests it receives. Attacks need one more step: their modifiers
 * have to be set before they are executed. The tests also check the info texts and the damage
 * estimates, which are separate from what an execution really does.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "content/CreatureCard.h"
#include "content/EffectNames.h"
#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "content/PlayerCard.h"
#include "content/creature_actions/CreatureAttack.h"
#include "content/creature_actions/CreatureDoNothing.h"
#include "content/creature_actions/CreatureHarmSelf.h"
#include "content/creature_actions/CreatureMultiBuff.h"
#include "content/creature_actions/EffectGivingAction.h"
#include "content/creature_actions/HandChangingActions.h"
#include "content/creature_actions/HealAllCreatures.h"
#include "content/creature_actions/PlayerResourceActions.h"
#include "content/creature_actions/SummonMinion.h"
#include "content/creature_actions/TransmuteCardAttack.h"
#include "engine/scene/Entity.h"
#include "game/content/FakeBattle.h"
#include "run/GameManager.h"
#include "support/TestWorld.h"

namespace {

using vf::CreatureAnimationType;
using vf::EffectNames::Block;
using vf::EffectNames::Strength;
using vf::EffectNames::Vampiric;
using vf::EffectNames::Weak;

// Two creatures with visuals on a battle that records what the actions ask of it.
class CreatureActionsTest : public ::testing::Test {
  protected:
    // Runs after all members are initialised, so both references are already bound. The two
    // creatures need a visual and a slot before actions can reach them; slots 3 and 4 leave the
    // others free for the summoning test.
    CreatureActionsTest() {
        actor.CreateVisual(field, {0, 0});
        other.CreateVisual(field, {1, 0});
        battle.Place(3, actor);
        battle.Place(4, other);
    }

    // The action list is empty because the tests execute their actions themselves. The given
    // health is both the starting and the maximum value, so healing stops there.
    static std::unique_ptr<vf::CreatureCard> Make(const char* name, int health) {
        return std::make_unique<vf::CreatureCard>(
            name, "Art", health,
            std::make_unique<vf::NonRandomActionManager>(vf::CreatureActionManager::ActionList{}),
            nullptr, 1, "A creature");
    }
    // Looks the effect up anew for each call, so two creatures given the same effect do not share
    // one.
    void Give(vf::CreatureCard& creature, const char* effect, int magnitude) {
        creature.AddEffect(vf::EffectsLib::EffectByName(effect, magnitude));
    }
    // Gives 0 for an effect the creature does not have, so tests can compare numbers without
    // checking for null first.
    int Magnitude(const vf::CreatureCard& creature, const char* effect) const {
        const auto* found = creature.getEffectyByName(effect);
        return found ? found->magnitude() : 0;
    }
    // Uses an attack the way the enemy turn does: the actor's attack modifiers first.
    std::string UseAttack(vf::CreatureAttack& attack) {
        // Gathered again for every use, since an effect such as Weak can be used up by the attack
        // before.
        attack.setModifiers(actor.getEffectsOfType(vf::EffectType::AttackModifier));
        return attack.Execute(actor);
    }

    testing_support::TestWorld env;
    testing_support::FakeBattle battle;
    engine::Entity field{"Field", engine::Space::World};
    // The owners have to stay above the references that are bound to them, as members are
    // initialised in the order they are declared.
    std::unique_ptr<vf::CreatureCard> actorOwner = Make("Kobold", 30);
    std::unique_ptr<vf::CreatureCard> otherOwner = Make("Rat", 30);
    vf::CreatureCard& actor = *actorOwner;
    vf::CreatureCard& other = *otherOwner;
};

TEST_F(CreatureActionsTest, AttackRangeAndInfoScaleOnlyFromGloryTwo) {
    const struct {
        vf::GloryLevel glory;
        int low, high;
        const char* info;
    } cases[] = {
        {vf::GloryLevel::Normal, 4, 6, "Poke: does 4-6 damage."},
        {vf::GloryLevel::One, 4, 6, "Poke: does 4-6 damage."},
        {vf::GloryLevel::Two, 6, 8, "Poke: does 6-8 damage."},
        {vf::GloryLevel::Final, 6, 8, "Poke: does 6-8 damage."},
    };
    // Built once for all cases, so the test also shows that the glory level is read at each use
    // and not when the attack is made.
    vf::CreatureAttack poke("Poke", CreatureAnimationType::Bump, 4, 6, "Medium Attack");
    for (const auto& c : cases) {
        vf::GameManager::Run().currentGloryLevel = c.glory;
        EXPECT_EQ(poke.GetInfo(), c.info);
        std::set<int> rolled;
        // Drops the hits of the previous case, which would otherwise widen the range seen in this
        // one.
        battle.playerHits.clear();
        for (int i = 0; i < 200; ++i) {
            UseAttack(poke);
        }
        rolled.insert(battle.playerHits.begin(), battle.playerHits.end());
        EXPECT_EQ(*rolled.begin(), c.low);
        EXPECT_EQ(*rolled.rbegin(), c.high);
        // Together with the two ends this means that the middle value was rolled as well, for
        // example 6, 7 and 8 at Glory Two.
        EXPECT_EQ(rolled.size(), 3u);
    }
    // The estimate stays on the unscaled range.
    EXPECT_FLOAT_EQ(poke.getAverageDamage(), 5.0f);
}

TEST_F(CreatureActionsTest, AChosenRollIsScaledRangeFirstThenModified) {
    vf::CreatureAttack poke("Poke", CreatureAnimationType::Bump, 4, 6, "Medium Attack");
    auto& random = env.engine->GlobalRandom();
    vf::GameManager::Run().currentGloryLevel = vf::GloryLevel::Two;
    Give(actor, Strength, 2);
    // The scripted numbers are the rolls themselves and have to lie in the range asked for. At
    // Glory Two that range is 6 to 8, and Strength is added afterwards: 8 + 2 = 10, then 6 + 2 =
    // 8. Were Strength part of the range, 6 would not be its bottom.
    random.Script({8, 6});
    EXPECT_EQ(UseAttack(poke), "Poke does 10 damage.") << "the top of the scaled range, + 2";
    EXPECT_EQ(UseAttack(poke), "Poke does 8 damage.") << "the bottom, + 2";
    vf::GameManager::Run().currentGloryLevel = vf::GloryLevel::One;
    // A 7 is inside the scaled range but outside 4 to 6, so asking for it proves that no scaling
    // happened.
    random.Script({7});
    EXPECT_THROW(UseAttack(poke), std::out_of_range) << "below Glory Two the roll stops at 6";
    // The throwing attack never reached the player, so only the first two hits are listed.
    EXPECT_EQ(battle.playerHits, (std::vector<int>{10, 8}));
}

TEST_F(CreatureActionsTest, AttackHitsThroughBlockAndNamesTheDamage) {
    vf::CreatureAttack slam("Slam", CreatureAnimationType::Bump, 7, 7, "Medium Bash");
    // Defense takes 3 of the 7 and is used up, and the other 4 come off the starting health of 20.
    // The message still names the full 7.
    vf::Player::GetInstance().defense = 3;
    EXPECT_EQ(UseAttack(slam), "Slam does 7 damage.");
    EXPECT_EQ(vf::Player::GetInstance().defense, 0);
    EXPECT_EQ(vf::Player::GetInstance().health, 20 - 4);
}

TEST_F(CreatureActionsTest, StrengthThenWeakHalvesTheStrengthenedRollOnce) {
    vf::CreatureAttack hit("Hit", CreatureAnimationType::Bump, 7, 7, "Medium Attack");
    // The order of giving matters. Strength first makes 7 + 2 = 9, which Weak halves to 4 with the
    // fraction dropped; the other way round it would be 3 + 2 = 5.
    Give(actor, Strength, 2);
    Give(actor, Weak, 1);
    EXPECT_EQ(UseAttack(hit), "Hit does 4 damage.");
    // Weak lasts for one attack, so the second use has Strength alone and does 9.
    EXPECT_FALSE(actor.HasEffect(Weak));
    EXPECT_EQ(UseAttack(hit), "Hit does 9 damage.");
    EXPECT_EQ(battle.playerHits, (std::vector<int>{4, 9}));
}

TEST_F(CreatureActionsTest, VampiricHealsWhatItSeesInModifierOrder) {
    // Both orders deal 5 + 3 = 8 damage, but Vampiric heals by the damage as it stands when its
    // turn comes: 5 if it runs before Strength, 8 if after.
    const struct {
        std::vector<std::pair<const char*, int>> effects;
        int healed;
    } cases[] = {
        {{{Vampiric, 1}, {Strength, 3}}, 5},
        {{{Strength, 3}, {Vampiric, 1}}, 8},
    };
    vf::CreatureAttack bite("Vampiric Bite", CreatureAnimationType::Bump, 5, 5, "Tiny Attack");
    for (const auto& c : cases) {
        auto bat = Make("Vampire Bat", 30);
        // Low enough that neither healing of 5 nor of 8 reaches the maximum of 30 and gets cut
        // short.
        bat->currentHealth = 10;
        for (const auto& [effect, magnitude] : c.effects) {
            Give(*bat, effect, magnitude);
        }
        // Set by hand because the helper always takes the modifiers of the fixture's actor, and
        // here the bat attacks.
        bite.setModifiers(bat->getEffectsOfType(vf::EffectType::AttackModifier));
        EXPECT_EQ(bite.Execute(*bat), "Vampiric Bite does 8 damage.");
        EXPECT_EQ(bat->currentHealth, 10 + c.healed);
    }
}

TEST_F(CreatureActionsTest, HarmSelfGoesThroughTheCreaturesOwnBlock) {
    vf::CreatureHarmSelf fall("Fall Over", 2);
    // Block of 5 takes the 2 damage whole and drops to 3, so health stays at 30 although the
    // message reports the damage.
    Give(actor, Block, 5);
    EXPECT_EQ(fall.Execute(actor), "It did 2 damage to itself!");
    EXPECT_EQ(actor.currentHealth, 30);
    EXPECT_EQ(Magnitude(actor, Block), 3);
    EXPECT_EQ(fall.GetInfo(), "Fall Over: Deals 2 damage to itself");
    EXPECT_EQ(fall.GetAnimationType(), CreatureAnimationType::Shake);
    // Negative because the harm falls on the creature itself, which lowers the estimate of its
    // threat.
    EXPECT_FLOAT_EQ(fall.getAverageDamage(), -2.0f);

    // The remaining 3 block becomes 1, then the next 2 damage uses that up and a single point gets
    // through, leaving 29.
    fall.Execute(actor);
    fall.Execute(actor);
    EXPECT_EQ(actor.currentHealth, 29);
}

TEST_F(CreatureActionsTest, SelfBuffsGiveTheActorItsOwnCopy) {
    vf::CreatureBlock cower("Cower", 6);
    vf::CreatureChargeUp growl("Growl", 1);
    vf::CreatureDodge blink("Blink", "Blinks away, gaining Dodge.");
    EXPECT_EQ(cower.Execute(actor), "It's blocking!");
    // Repeating the action adds to the block already there, 6 + 6 = 12, and does not replace it.
    EXPECT_EQ(cower.Execute(actor), "It's blocking!");
    EXPECT_EQ(growl.Execute(actor), "It's gaining strength!");
    EXPECT_EQ(blink.Execute(actor), "It gained Dodge!");
    EXPECT_EQ(Magnitude(actor, Block), 12);
    EXPECT_EQ(Magnitude(actor, Strength), 1);
    EXPECT_EQ(actor.getEffectyByName("Dodge")->expiresAfterTurns, 2);
    EXPECT_TRUE(other.currentEffects.empty());
    // The action's own effect is never handed out, so it keeps its magnitude.
    EXPECT_EQ(cower.effect->magnitude(), 6);
    // Without an owner, the action's effect was clearly not the object given to the actor;
    // otherwise a later use would hand out a changed amount.
    EXPECT_EQ(cower.effect->owner, nullptr);
}

TEST_F(CreatureActionsTest, BuffInfoShowsTheEffectIcon) {
    // Looked up instead of written as numbers, so a rearranged sprite sheet does not break the
    // test.
    const int blockIcon = vf::EffectsLib::EffectByName(Block, 1)->spriteIdx;
    const int strengthIcon = vf::EffectsLib::EffectByName(Strength, 1)->spriteIdx;
    vf::CreatureBlock cower("Cower", 6);
    vf::CreatureChargeUp focus("Focus", 3);
    // The marker appears twice on purpose: each occurrence has to be replaced, not just the first.
    vf::EffectAllCreatures rally("Rally", "Strengthens {spr} everyone by 2 {spr}",
                                 "It's strengthening everyone!",
                                 vf::EffectsLib::EffectByName(Strength, 2), "Medium Magic");
    const std::string strengthSprite = "<sprite=" + std::to_string(strengthIcon) + ">";
    EXPECT_EQ(cower.GetInfo(),
              "Cower: Blocks <sprite=" + std::to_string(blockIcon) + "> the next 6 damage.");
    EXPECT_EQ(focus.GetInfo(), "Focus: Increases its " + strengthSprite + " Strength by 3.");
    EXPECT_EQ(rally.GetInfo(),
              "Rally: Strengthens " + strengthSprite + " everyone by 2 " + strengthSprite);
    // The list type is spelled out because the three addresses have different types, from which no
    // common one could be deduced.
    for (const vf::CreatureAction* action :
         std::initializer_list<const vf::CreatureAction*>{&cower, &focus, &rally}) {
        EXPECT_EQ(action->GetAnimationType(), CreatureAnimationType::Swirl);
    }
}

TEST_F(CreatureActionsTest, MultiBuffRunsEveryPartAndJoinsTheirMessages) {
    actor.currentHealth = 20;
    // One point below the maximum, so of the 3 points of healing only 1 counts and the creature
    // ends at 30, while the actor goes from 20 to 23.
    other.currentHealth = 29;
    vf::CreatureMultiBuff bless(
        "Bless", CreatureAnimationType::Swirl,
        {std::make_shared<vf::HealAllCreatures>("Heal", 3),
         std::make_shared<vf::EffectAllCreatures>(
             "Stronghold", "Gives each creature 5 block", "It's blocking for everyone!",
             vf::EffectsLib::EffectByName(Block, 5), "Medium Magic"),
         std::make_shared<vf::EffectAllCreatures>(
             "Rally", "Strengthens everyone by 2", "It's strengthening everyone!",
             vf::EffectsLib::EffectByName(Strength, 2), "Medium Magic")},
        "Bestows a plethora of blessings on all creatures in play.", "Medium Magic");
    // The parts run in the order given and each message is followed by a space, so the joined text
    // ends with one.
    EXPECT_EQ(bless.Execute(actor),
              "It healed everyone 3 hit points! It's blocking for everyone! It's strengthening "
              "everyone! ");
    EXPECT_EQ(actor.currentHealth, 23);
    EXPECT_EQ(other.currentHealth, 30);
    for (const vf::CreatureCard* creature : {&actor, &other}) {
        EXPECT_EQ(Magnitude(*creature, Block), 5);
        EXPECT_EQ(Magnitude(*creature, Strength), 2);
    }
    // Two separate objects: each creature gets its own copy, so wearing down the block of one
    // leaves the other's at 5.
    EXPECT_NE(actor.getEffectyByName(Block), other.getEffectyByName(Block));
    EXPECT_EQ(bless.GetInfo(), "Bless: Bestows a plethora of blessings on all creatures in play.");
    // Heal 3 x 3, Block 0.5 x 5 x 3, Strength 2 x 2 x 3, averaged.
    EXPECT_FLOAT_EQ(bless.getAverageDamage(), (9.0f + 7.5f + 12.0f) / 3);
}

TEST_F(CreatureActionsTest, ActionsOnThePlayerReportWhatTheyDid) {
    auto& player = vf::Player::GetInstance();
    // Leaves room for the full 10 points below the player's starting health of 20.
    player.health = 5;
    // Less than the action takes, to show that gold stops at 0. The message names the amount the
    // action was made with, 20, and not the 15 actually lost.
    player.gold = 15;
    const auto jade =
        std::make_shared<vf::PlayerCard>("Jade Shard", 0, "JadeShard", std::nullopt, 1, nullptr);
    vf::CreatureHealPlayer wish("Grant Wish", 10);
    vf::StealGoldAction destroy("Destroy Gold", 20);
    vf::CreatureDisarmPlayer disarm("Disarm");
    vf::CreatureUnshieldPlayer unshield("Force Hand");
    vf::CreatureReshufflePlayerDeck confuse("Confuse");
    vf::TransmuteCardAttack transmute("Transmutation", jade);

    EXPECT_EQ(wish.Execute(actor), "It healed you 10 hit points!");
    EXPECT_EQ(player.health, 15);
    EXPECT_EQ(destroy.Execute(actor), "It stole 20 gold!");
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(disarm.Execute(actor), "It transformed your attack cards!");
    EXPECT_EQ(unshield.Execute(actor), "It transformed your non-attack cards!");
    EXPECT_EQ(confuse.Execute(actor), "It reshuffled your hand!");
    // The fake battle gives this as the name of the card it swaps out, and the action puts it into
    // its message.
    battle.handCardName = "Longbow";
    EXPECT_EQ(transmute.Execute(actor), "It transmuted your Longbow to a Jade Shard!");
    // The card changes are only requested from the battle, so these tests check that each request
    // arrived once and leave the hand itself out.
    EXPECT_EQ(battle.disarms, 1);
    EXPECT_EQ(battle.unshields, 1);
    EXPECT_EQ(battle.reshuffles, 1);
    EXPECT_EQ(battle.replacedBy, std::vector<std::string>{"Jade Shard"});
}

TEST_F(CreatureActionsTest, InfoLinesAnimationsAndEstimates) {
    auto rocks =
        std::make_shared<vf::PlayerCard>("Rock Pile", 0, "RockPileCard", std::nullopt, 2, nullptr);
    // The estimate counts 2 for each energy point plus the health cost, so this makes it 2 x 2 + 5
    // = 9 in the table below.
    rocks->healthCost = 5;
    // Some estimates are weighted: healing the player counts double (10 gives 20), block counts
    // half (12 gives 6), strength counts double (5 gives 10), and healing all creatures is taken
    // as three of them (5 gives 15). A null info marks actions whose text another test checks.
    const struct {
        std::shared_ptr<vf::CreatureAction> action;
        const char* info;
        CreatureAnimationType animation;
        float average;
        const char* sound;
    } cases[] = {
        {std::make_shared<vf::HealAllCreatures>("Heal", 5),
         "Heal: Heals all creatures by 5 hit points", CreatureAnimationType::Swirl, 15,
         "Medium Magic"},
        {std::make_shared<vf::CreatureHealPlayer>("Grant Wish", 10),
         "Grant Wish: Heals the player 10 hit points!", CreatureAnimationType::Swirl, 20, "Summon"},
        {std::make_shared<vf::StealGoldAction>("Destroy Gold", 20),
         "Destroy Gold: Steals 20 from your stash and permanently destroys it",
         CreatureAnimationType::Swirl, 20, "Small Coins"},
        {std::make_shared<vf::CreatureDisarmPlayer>("Disarm"),
         "Disarm: Transmutes all attack cards in the player's hand to a useless bit of paper",
         CreatureAnimationType::Swirl, 4, "Medium Magic"},
        {std::make_shared<vf::CreatureUnshieldPlayer>("Intimidate"),
         "Intimidate: Transmutes all cards EXCEPT attack cards from the player's hand into "
         "useless bits of paper",
         CreatureAnimationType::Swirl, 4, "Medium Magic"},
        {std::make_shared<vf::CreatureReshufflePlayerDeck>("Confuse"),
         "Confuse: Discards all the player's cards and draws new ones", CreatureAnimationType::None,
         5, "Medium Magic"},
        {std::make_shared<vf::TransmuteCardAttack>("Crushing Weight", rocks),
         "Crushing Weight: Turns a piece of your equipment into a Rock Pile",
         CreatureAnimationType::Swirl, 9, "Transmute"},
        {std::make_shared<vf::CreatureDoNothing>("Reload", "Reloads its bow"),
         "Reload: Reloads its bow", CreatureAnimationType::Swirl, 0, "Summon"},
        {std::make_shared<vf::CreatureBlock>("Harden", 12), nullptr, CreatureAnimationType::Swirl,
         6, "Block"},
        {std::make_shared<vf::CreatureChargeUp>("Snort", 5), nullptr, CreatureAnimationType::Swirl,
         10, "Charge Up"},
        {std::make_shared<vf::CreatureDodge>("Bury", "Bury in the ground, gaining dodge"),
         "Bury: Bury in the ground, gaining dodge", CreatureAnimationType::Swirl, 8, "Dodge"},
        {std::make_shared<vf::CreatureHarmSelf>("Fall Over", 2), nullptr,
         CreatureAnimationType::Shake, -2, "Atonal Attack"},
    };
    for (const auto& c : cases) {
        // A null entry has to be skipped, because comparing a string with a null pointer is not
        // allowed.
        if (c.info) {
            EXPECT_EQ(c.action->GetInfo(), c.info);
        }
        EXPECT_EQ(c.action->GetAnimationType(), c.animation) << c.action->name;
        EXPECT_FLOAT_EQ(c.action->getAverageDamage(), c.average) << c.action->name;
        EXPECT_EQ(c.action->audioClip, c.sound) << c.action->name;
    }
}

TEST_F(CreatureActionsTest, DoNothingChangesNothing) {
    vf::CreatureDoNothing reload("Reload", "Reloads its bow");
    // The dots are the whole result: no hit is recorded and the actor gains no effect.
    EXPECT_EQ(reload.Execute(actor), "...");
    EXPECT_TRUE(battle.playerHits.empty());
    EXPECT_TRUE(actor.currentEffects.empty());
}

TEST_F(CreatureActionsTest, SummonReportsSuccessAndAFullField) {
    vf::SummonMinion call("Call for friend", "Gray Minotaur", 1);
    EXPECT_EQ(call.GetInfo(), "Call for friend: Summons a Gray Minotaur.");
    EXPECT_EQ(call.Execute(actor), "It summoned a Gray Minotaur!");
    // The level modifier of the action is passed on to the battle, which is asked for the summon.
    EXPECT_EQ(battle.summonLevelModifiers, std::vector<int>{1});

    std::vector<std::unique_ptr<vf::CreatureCard>> crowd;
    // Fills whatever slots are still free, so the test does not depend on how many the field has.
    // The crowd vector owns these creatures, as the battle only refers to them.
    for (int slot : battle.GetAvailableCreatureSpots()) {
        crowd.push_back(Make("Rat", 5));
        battle.Place(slot, *crowd.back());
    }
    EXPECT_EQ(call.Execute(actor), "It tried to summon a Gray Minotaur, but couldn't!");
    // The refused attempt is not recorded, so only the first summon is listed.
    EXPECT_EQ(battle.summoned.size(), 1u);
}

}  // namespace
