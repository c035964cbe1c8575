/*
 * Checks what effects do to one creature and what EffectsLib builds. In the effect tests, effects
 * are made by name, attached to the creature and then driven by hand: through Apply, through
 * ApplyDefendModifiers, or through a simulated start of turn. The results are read back from three
 * places: the creature's health and effect list, the child entities of its visual, and the lists
 * that the fake battle fills when an effect calls it. The library tests need neither creature nor
 * battle and look at defaults, multipliers, the registry and logged errors. Player is reached
 * through a singleton, so multipliers set on it feed into effects built afterwards.
 */
#include "content/Effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <typeinfo>

#include "content/CreatureCard.h"
#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "engine/scene/Entity.h"
#include "game/content/FakeBattle.h"
#include "support/TestWorld.h"

namespace {

using vf::EffectsLib;

// One creature with a visual on a battle that records what the effects ask of it.
class EffectTest : public ::testing::Test {
  protected:
    // The creature has 20 health and an empty action list, so nothing but the effects acts on it.
    // Its visual is made here because the icons, badges and indicators the tests look for are
    // children of creature.obj.
    EffectTest()
        : creature(
              "Rat", "RatArt", 20,
              std::make_unique<vf::NonRandomActionManager>(vf::CreatureActionManager::ActionList{}),
              nullptr, 1, "A rat") {
        creature.CreateVisual(field, {0, 0});
    }

    // Goes through EffectByName, so the player's multiplier for that effect applies, and a
    // magnitude of 0 would ask for the default rather than for an empty effect.
    void Add(const std::string& name, int magnitude) {
        creature.AddEffect(EffectsLib::EffectByName(name, magnitude));
    }
    // Gives 0 for an effect the creature does not hold, so a test can compare numbers without a
    // null check.
    int Magnitude(const std::string& name) const {
        const auto* effect = creature.getEffectyByName(name);
        return effect ? effect->magnitude() : 0;
    }
    // Every start-of-turn effect ticks, then every effect counts one turn down.
    void EnemyTurnStart() {
        for (const auto& effect : creature.getEffectsOfType(vf::EffectType::StartOfTurn)) {
            effect->Apply();
        }
        // Walks a copy of the list, because counting down can end an effect and take it out of
        // currentEffects during the loop. Block, for example, lasts one turn and goes here.
        for (const auto& effect : vf::CreatureCard::EffectList(creature.currentEffects)) {
            effect->decrementDurationCounter();
        }
    }
    // Looks among the entities of the creature's visual. A name that was never attached gives
    // null, which ZeroMagnitudeIsNeverAttached relies on.
    engine::Entity* Child(const std::string& name) { return creature.obj->Find(name); }

    // The order of these members matters. FakeBattle binds itself to the current World in its
    // constructor and unbinds in its destructor, so env comes before battle. The field comes
    // before the creature whose visual is created on it. Destruction runs in reverse.
    testing_support::TestWorld env;
    testing_support::FakeBattle battle;
    engine::Entity field{"Field", engine::Space::World};
    vf::CreatureCard creature;
};

// The poison of 3 meets a Block of 2, so 1 point reaches health: 20 becomes 19. The tick then
// lowers the poison to 2.
TEST_F(EffectTest, PoisonTicksThroughBlock) {
    Add("Block", 2);
    Add("Poison", 3);
    // Apply is called directly instead of EnemyTurnStart, whose countdown would also end Block.
    // This way its absence below shows that the damage used it up.
    creature.getEffectyByName("Poison")->Apply();
    EXPECT_EQ(battle.damageDealt, std::vector<int>{1});
    EXPECT_EQ(creature.currentHealth, 19);
    EXPECT_FALSE(creature.HasEffect("Block"));
    EXPECT_FALSE(Child(vf::CreatureCard::ShieldIndicatorName)->visible);
    EXPECT_EQ(Magnitude("Poison"), 2);
    EXPECT_EQ(creature.GetHealthBar()->text, "19/20");
}

// The multiplier scales both the first magnitude and the growth per tick: with 2 the effect starts
// at 2 and gains 2 a turn, giving 2, 4, 6. Both cases hit the same creature, for 6 and 12 damage,
// which leaves it 2 of its 20 health.
TEST_F(EffectTest, BurningGrowsByThePlayersMultiplier) {
    const struct {
        float multiplier;
        std::vector<int> ticks;
    } cases[] = {{1.0f, {1, 2, 3}}, {2.0f, {2, 4, 6}}};
    for (const auto& c : cases) {
        auto& player = vf::Player::GetInstance();
        // Modifiers are cleared so that this case's multiplier is the one in force when Add builds
        // the effect.
        player.EffectModifiers.clear();
        player.AddEffectModifier("Burning", c.multiplier);
        battle.damageDealt.clear();
        Add("Burning", 1);
        for (int turn = 0; turn < 3; ++turn) {
            EnemyTurnStart();
        }
        EXPECT_EQ(battle.damageDealt, c.ticks) << c.multiplier;
        // Without this removal the next case would merge its new Burning into the one that has
        // already grown.
        creature.RemoveEffect(*creature.getEffectyByName("Burning"));
    }
}

// Ethereal comes first and halves 9 to 4, then Dodge takes the remaining 4 and is spent. The
// second hit of 9 meets Ethereal alone and comes out as 4, rounded down.
TEST_F(EffectTest, EtherealThenDodgeAbsorbsOneHit) {
    Add("Ethereal", 1);
    Add("Dodge", 1);
    EXPECT_TRUE(Child(vf::CreatureCard::DodgeIndicatorName)->visible);
    EXPECT_EQ(creature.ApplyDefendModifiers(9), 0);
    EXPECT_FALSE(creature.HasEffect("Dodge"));
    EXPECT_FALSE(Child(vf::CreatureCard::DodgeIndicatorName)->visible);
    EXPECT_EQ(creature.ApplyDefendModifiers(9), 4);
}

// Block of 5 takes the whole hit of 3 and keeps 2, yet Enrage still adds its point of Strength.
// The shield's number has to follow the block that is left.
TEST_F(EffectTest, EnrageFiresEvenWhenBlockAbsorbedTheHit) {
    Add("Block", 5);
    Add("Enrage", 1);
    EXPECT_EQ(creature.ApplyDefendModifiers(3), 0);
    EXPECT_EQ(Magnitude("Block"), 2);
    EXPECT_EQ(Magnitude("Strength"), 1);
    EXPECT_EQ(Child(vf::CreatureCard::ShieldIndicatorName)->Find("Number")->text, "2");
}

TEST_F(EffectTest, StunTwoMissesTwoTurnsAndItsBadgeCountsDown) {
    Add("Stun", 2);
    // The pointer is fetched once and kept, since a lookup by name may no longer find the badge
    // after the effect ends. The checks after the second turn therefore read an entity already
    // marked as destroyed.
    auto* badge = Child("EffectBadge:Stun");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text, "2");
    EnemyTurnStart();
    EXPECT_EQ(battle.skipped.size(), 1u);
    EXPECT_EQ(badge->text, "1");
    EXPECT_TRUE(badge->visible);
    EnemyTurnStart();
    EXPECT_EQ(battle.skipped.size(), 2u);
    EXPECT_FALSE(creature.HasEffect("Stun"));
    EXPECT_FALSE(badge->visible);
    EXPECT_TRUE(badge->Destroyed());
    // A third turn shows that the ended Stun asks for no further skip.
    EnemyTurnStart();
    EXPECT_EQ(battle.skipped.size(), 2u);
}

// A second effect of the same name adds its magnitude to the attached one, 3 + 5 = 8, and is not
// stored itself. Its longer duration of 4 is dropped too, so the first effect's single turn still
// decides when Block ends.
TEST_F(EffectTest, MergingKeepsTheFirstEffectAndItsCounter) {
    Add("Block", 3);
    auto* first = creature.getEffectyByName("Block");
    auto second = EffectsLib::EffectByName("Block", 5);
    second->expiresAfterTurns = 4;
    creature.AddEffect(second);
    ASSERT_EQ(creature.currentEffects.size(), 1u);
    EXPECT_EQ(creature.currentEffects.front().get(), first);
    EXPECT_EQ(first->magnitude(), 8);
    EXPECT_EQ(first->expiresAfterTurns, 1);
    EnemyTurnStart();
    EXPECT_FALSE(creature.HasEffect("Block")) << "Block lasts one turn";
}

// Each modifier receives the result of the one before, so the order of attachment changes the
// damage. Strength first gives 7 + 3 = 10, halved to 5; Weak first gives 7 / 2 = 3 in whole
// numbers, then 3 + 3 = 6.
TEST_F(EffectTest, AttackModifiersRunInAttachmentOrder) {
    const struct {
        std::vector<std::pair<const char*, int>> effects;
        int roll, dealt;
    } cases[] = {{{{"Strength", 3}, {"Weak", 1}}, 7, 5}, {{{"Weak", 1}, {"Strength", 3}}, 7, 6}};
    for (const auto& c : cases) {
        for (const auto& [name, magnitude] : c.effects) {
            Add(name, magnitude);
        }
        int d = c.roll;
        for (const auto& effect : creature.getEffectsOfType(vf::EffectType::AttackModifier)) {
            d = effect->Apply(d);
        }
        EXPECT_EQ(d, c.dealt);
        EXPECT_FALSE(creature.HasEffect("Weak")) << "one point used per attack";
        // Weak has used itself up by now, so removing Strength leaves the creature without effects
        // for the next case.
        creature.RemoveEffect(*creature.getEffectyByName("Strength"));
    }
}

// Positions follow the index in the effect list: Strength starts at 2 and moves to 1 once Weak is
// gone. Its badge must move along, keeping the fixed offset from the icon.
TEST_F(EffectTest, RemovingAnEffectMovesTheLaterIconsUp) {
    Add("Poison", 1);
    Add("Weak", 1);
    Add("Strength", 1);
    auto* strengthIcon = Child("EffectIcon:Strength");
    EXPECT_EQ(strengthIcon->position, vf::CreatureCard::getPositionOfEffect(2));
    creature.RemoveEffect(*creature.getEffectyByName("Weak"));
    EXPECT_EQ(strengthIcon->position, vf::CreatureCard::getPositionOfEffect(1));
    EXPECT_EQ(
        Child("EffectBadge:Strength")->position,
        vf::CreatureCard::getPositionOfEffect(1) + vf::CreatureCard::MagnitudeIndicatorOffset);
    EXPECT_EQ(creature.currentEffects.size(), 2u);
}

TEST_F(EffectTest, EveryEffectShowsItsNumberOnTheCreatureWithoutOverlapping) {
    Add("Block", 6);
    Add("Dodge", 1);
    Add("Poison", 3);
    Add("Weak", 2);
    Add("Strength", 4);
    Add("Stun", 1);
    Add("Burning", 5);
    creature.obj->size = {1.4f, 1.4f};  // as the battle shows a creature
    // Measured after the size is set, since the column limits below are taken from this rectangle.
    const engine::Rect figure = creature.obj->Bounds();
    const auto left = [](const engine::Rect& r) { return r.centre.x - r.size.x / 2; };
    const auto right = [](const engine::Rect& r) { return r.centre.x + r.size.x / 2; };
    // Two boxes overlap when their centres are closer than half the summed sizes on both axes.
    // Boxes that merely touch do not count.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return std::abs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) / 2 &&
               std::abs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) / 2;
    };
    // Block and Dodge have indicators of their own with a child called Number, while the other
    // five use an EffectIcon and EffectBadge pair. Both sorts are gathered here so that one loop
    // can check them.
    std::vector<std::pair<std::string, engine::Entity*>> shown = {
        {"6", Child(vf::CreatureCard::ShieldIndicatorName)},
        {"1", Child(vf::CreatureCard::DodgeIndicatorName)}};
    for (const char* name : {"Poison", "Weak", "Strength", "Stun", "Burning"}) {
        shown.push_back(
            {std::to_string(Magnitude(name)), Child(std::string("EffectIcon:") + name)});
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [number, icon] = shown[i];
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->Shown());
        EXPECT_FALSE(icon->picture.empty());
        // The number is the indicator's own badge, or the effect's badge beside its icon.
        const auto* badge = icon->Find("Number");
        if (!badge) {
            // Swaps the prefix of the icon's name: EffectIcon:Poison leads to EffectBadge:Poison.
            badge = Child("EffectBadge:" + icon->Name().substr(icon->Name().find(':') + 1));
        }
        ASSERT_NE(badge, nullptr) << icon->Name();
        EXPECT_EQ(badge->text, number) << icon->Name();
        EXPECT_TRUE(badge->Shown());
        EXPECT_GT(badge->drawOrder, icon->drawOrder);
        EXPECT_TRUE(icon->Bounds().Contains(badge->WorldPosition())) << "on its own icon";
        // Inside the creature's column, so a neighbour's badges never mix with its own.
        const engine::Rect box = icon->Bounds();
        EXPECT_GE(left(box), left(figure) - 0.15f) << icon->Name();
        EXPECT_LE(right(box), right(figure) + 0.15f) << icon->Name();
        // Compares with the earlier icons, so each of the 21 pairs among the seven is tested once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(overlap(box, shown[j].second->Bounds()))
                << icon->Name() << " over " << shown[j].second->Name();
        }
    }
}

TEST_F(EffectTest, ZeroMagnitudeIsNeverAttached) {
    auto stun = EffectsLib::EffectByName("Stun", 1);
    // The zero has to be set afterwards, because EffectByName takes 0 as a request for the default
    // magnitude.
    stun->setMagnitude(0);
    creature.AddEffect(stun);
    EXPECT_TRUE(creature.currentEffects.empty());
    EXPECT_EQ(Child("EffectIcon:Stun"), nullptr);
}

// Health is lowered to 10 first so that the healing of 5 can show. Apply returns the damage
// unchanged, so Vampiric adds healing without altering the hit.
TEST_F(EffectTest, VampiricHealsTheOwnerByTheDamage) {
    creature.currentHealth = 10;
    Add("Vampiric", 1);
    EXPECT_EQ(creature.getEffectyByName("Vampiric")->Apply(5), 5);
    EXPECT_EQ(creature.currentHealth, 15);
}

TEST_F(EffectTest, InfoLineAndAnimation) {
    Add("Poison", 3);
    EXPECT_EQ(creature.getEffectyByName("Poison")->GetInfo(),
              "<sprite=4> Poison (3) : Deals 3 damage each turn, then decreases by 1.");
    EXPECT_EQ(battle.animations, std::vector<std::string>{"Poison"});
    Add("Strength", 1);
    EXPECT_EQ(battle.animations.size(), 1u) << "Strength has no animation";
}

class EffectsLibTest : public ::testing::Test {
  protected:
    testing_support::TestWorld env;
};

// A magnitude of 0 picks the default, which is 2 for Weak. The multiplier is read at the time of
// the call: Poison 10 stays 10 until 1.5 is set and is 15 afterwards.
TEST_F(EffectsLibTest, EffectByNameUsesDefaultsAndThePlayersMultiplier) {
    EXPECT_EQ(EffectsLib::EffectByName("Weak", 0)->magnitude(), 2);
    EXPECT_EQ(EffectsLib::EffectByName("Poison", 10)->magnitude(), 10) << "no player";
    vf::Player::GetInstance().AddEffectModifier("Poison", 1.5f);
    EXPECT_EQ(EffectsLib::EffectByName("Poison", 10)->magnitude(), 15);
    EXPECT_EQ(EffectsLib::EffectByName("Poison", 0)->magnitude(), 1);
}

TEST_F(EffectsLibTest, RegistryHoldsElevenKindsInOrderAndKeepsClasses) {
    std::vector<std::string> names;
    for (const auto& effect : EffectsLib::Instance().Templates()) {
        names.push_back(effect->name);
    }
    const std::vector<std::string> expected = {"Stun",     "Poison", "Weak",     "Burning",
                                               "Strength", "Enrage", "Vampiric", "Ethereal",
                                               "Block",    "Dodge",  "Haste"};
    EXPECT_EQ(names, expected);
    const auto block = EffectsLib::EffectByName("Block", 4);
    EXPECT_EQ(block->expiresAfterTurns, 1);
    const auto copy = block->copy();
    // typeid gives the dynamic class when applied to the objects themselves. Applied to the
    // pointers it would compare pointer types, which match whatever effect they hold.
    const auto& copied = *copy;
    const auto& original = *block;
    EXPECT_EQ(typeid(copied), typeid(original));
    EXPECT_EQ(EffectsLib::EffectByName("Haste", 0)->Apply(7), 7);
}

// An unknown name yields null and an error in the log, so callers have to expect null. The damage
// estimate behaves likewise for an effect it has no value for: Poison gives 0 and logs an error.
TEST_F(EffectsLibTest, UnknownNamesAreLogged) {
    EXPECT_EQ(EffectsLib::EffectByName("Frozen", 2), nullptr);
    EXPECT_TRUE(env.Logged(engine::LogLevel::Error, "Frozen"));
    EXPECT_FLOAT_EQ(EffectsLib::GetEffectStatisticalDamageEquivalent("Block", 4), 2);
    EXPECT_FLOAT_EQ(EffectsLib::GetEffectStatisticalDamageEquivalent("Strength", 2), 4);
    EXPECT_FLOAT_EQ(EffectsLib::GetEffectStatisticalDamageEquivalent("Dodge", 1), 8);
    EXPECT_FLOAT_EQ(EffectsLib::GetEffectStatisticalDamageEquivalent("Poison", 1), 0);
    EXPECT_TRUE(env.Logged(engine::LogLevel::Error,
                           "can't find statistical damage equivalent for effect Poison"));
}

// Comparing whole sets checks both directions: no draw falls outside the four names, and each of
// the four turns up within 200 draws.
TEST_F(EffectsLibTest, RandomNegativeEffectIsOneOfFour) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(EffectsLib::GetRandomNegativeEffect(2)->name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Burning", "Poison", "Stun", "Weak"}));
}

}  // namespace
