/*
 * Checks the table of creature kinds from two sides: what each blueprint holds, and what a
 * creature made from it does when its actions run. Tests that only need data read the shared
 * blueprints; the others spawn a creature on a bare field entity and, where an action has to reach
 * the player or other creatures, create a fake battle that records the outcome. Random results
 * such as health are sampled many times and compared as sets. Each test gets its own world through
 * the fixture, so a changed glory level or a logged error is looked at within one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/CreatureNames.h"
#include "content/Creatures.h"
#include "content/EffectNames.h"
#include "content/EffectsLib.h"
#include "content/PlayerCard.h"
#include "content/creature_actions/SummonMinion.h"
#include "content/creature_actions/TransmuteCardAttack.h"
#include "engine/scene/Entity.h"
#include "game/content/FakeBattle.h"
#include "run/GameManager.h"
#include "support/TestWorld.h"

namespace {

namespace N = vf::CreatureNames;

// The full bestiary of a fresh world, with a field to put creatures on.
class BestiaryTest : public ::testing::Test {
  protected:
    // For names the bestiary must hold. The result refers to the blueprint itself, so tests can
    // check that a creature's changes have not reached it.
    const vf::CreatureBlueprint& Kind(const std::string& name) {
        const auto* kind = bestiary.GetByName(name);
        EXPECT_NE(kind, nullptr) << name;
        return *kind;
    }
    // Returns an owned creature standing at the field's origin, or null when the bestiary has no
    // such kind, which the unknown-kind test relies on.
    std::unique_ptr<vf::CreatureCard> Spawn(const std::string& name, int level = 1) {
        return bestiary.InstantiateByName(name, field, {0, 0}, level);
    }
    // Keeps the order in which the manager lists its actions, so a caller that does not care about
    // order has to sort the result.
    static std::vector<std::string> ActionNames(const vf::CreatureActionManager& manager) {
        std::vector<std::string> names;
        for (const auto& action : manager.listActions()) {
            names.push_back(action->name);
        }
        return names;
    }

    // Members are built in this order, so the world exists before the bestiary is asked for, and
    // the field goes away before the world does.
    testing_support::TestWorld env;
    vf::Creatures& bestiary = vf::Creatures::Instance();
    engine::Entity field{"Field", engine::Space::World};
};

TEST_F(BestiaryTest, HoldsEveryKindOnceInBestiaryOrder) {
    const auto& kinds = bestiary.AllInOrder();
    ASSERT_EQ(kinds.size(), 62u);
    // Positions count from zero, so with 62 kinds the Blue Knight at 61 is the last. The landmarks
    // pin the order without repeating the whole table; an insertion anywhere before one shifts it
    // and fails here.
    const std::pair<std::size_t, const char*> landmarks[] = {
        {0, N::HorseFly},      {1, N::Rat},           {9, N::GnollShaman},
        {15, N::KoboldArcher}, {33, N::GrayMinotaur}, {39, N::GreenOoze},
        {59, N::Vellumfaller}, {60, N::YellowKnight}, {61, N::BlueKnight},
    };
    for (const auto& [index, name] : landmarks) {
        EXPECT_EQ(kinds[index]->name, name) << index;
    }
    // A set drops repeats, so reaching 62 again means that no two blueprints share a name.
    std::set<std::string> names;
    for (const auto* kind : kinds) {
        names.insert(kind->name);
    }
    EXPECT_EQ(names.size(), 62u);
    // Every effect and kind the table names resolved.
    EXPECT_FALSE(env.Logged(engine::LogLevel::Error, ""));
}

TEST_F(BestiaryTest, EveryActionIsNamedSoundedAndDescribed) {
    for (const auto* kind : bestiary.AllInOrder()) {
        // This kind has a null action manager, so the assertion below would end the whole test at
        // it. Its missing parts are checked in the next test.
        if (kind->name == N::Vellumfaller) {
            continue;
        }
        ASSERT_NE(kind->actions, nullptr) << kind->name;
        const auto actions = kind->actions->listActions();
        EXPECT_FALSE(actions.empty()) << kind->name;
        for (const auto& action : actions) {
            EXPECT_FALSE(action->audioClip.empty()) << kind->name << " " << action->name;
            // Finding the text at position 0 with a search that may only start there is a prefix
            // test: the info has to open with the action's own name and a colon.
            EXPECT_EQ(action->GetInfo().rfind(action->name + ": ", 0), 0u)
                << kind->name << ": " << action->GetInfo();
            // The cast gives null for other sorts of action. For a summon, the minion is stored as
            // a name, so a misspelt one would otherwise show up only when the action runs.
            if (const auto* summon = dynamic_cast<const vf::SummonMinion*>(action.get())) {
                EXPECT_NE(bestiary.GetByName(summon->minionName), nullptr) << kind->name;
            }
        }
        EXPECT_NE(kind->sayings, nullptr) << kind->name;
        EXPECT_FALSE(kind->info.empty()) << kind->name;
    }
}

TEST_F(BestiaryTest, TheFinalFigureHasNoActionsSayingsOrInfo) {
    const auto& ender = Kind(N::Vellumfaller);
    EXPECT_EQ(ender.actions, nullptr);
    EXPECT_EQ(ender.sayings, nullptr);
    EXPECT_EQ(ender.info, "");
    // The creature takes over the lack of actions, so code that handles creatures of this kind has
    // to expect a null manager.
    EXPECT_EQ(ender.Create(1)->actions, nullptr);
}

TEST_F(BestiaryTest, AnUnknownKindIsLoggedAndFindsNothing) {
    // The name constant exists but has no blueprint behind it. The lookup logs the name as an
    // error and returns null, and spawning passes the null on instead of throwing.
    EXPECT_EQ(bestiary.GetByName(N::RedKnight), nullptr);
    EXPECT_TRUE(env.Logged(engine::LogLevel::Error, "Red Knight"));
    EXPECT_EQ(Spawn(N::RedKnight), nullptr);
}

TEST_F(BestiaryTest, RatHealthAtLevelOneAndAtGloryOne) {
    // The second set is the first times 1.5 with fractions dropped: 6 gives 9, 7 gives 10 and 8
    // gives 12. That is why 11 is not expected.
    const std::pair<vf::GloryLevel, std::set<int>> cases[] = {
        {vf::GloryLevel::Normal, {6, 7, 8}},
        {vf::GloryLevel::One, {9, 10, 12}},
    };
    for (const auto& [glory, expected] : cases) {
        // Has to be set before spawning, because the creature's maximum health is settled when it
        // is created.
        vf::GameManager::Run().currentGloryLevel = glory;
        std::set<int> seen;
        // With three possible values, 200 spawns make it practically certain that each one turns
        // up.
        for (int i = 0; i < 200; ++i) {
            auto rat = Spawn(N::Rat);
            seen.insert(rat->maxHealth);
            EXPECT_EQ(rat->actions->getNextAction()->name, "Rabid Bite");
            EXPECT_EQ(rat->GetHealthBar()->text,
                      std::to_string(rat->maxHealth) + "/" + std::to_string(rat->maxHealth));
        }
        // Set equality works both ways: no value outside the range was rolled, and none inside it
        // was missed.
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(BestiaryTest, InnateEffectsAndTheUndeadMark) {
    const std::map<std::string, std::string> innate = {
        {N::MagmaTroll, vf::EffectNames::Enrage},  {N::VampireBat, vf::EffectNames::Vampiric},
        {N::Genie, vf::EffectNames::Ethereal},     {N::Ghost, vf::EffectNames::Ethereal},
        {N::DarkGhost, vf::EffectNames::Ethereal}, {N::YellowKnight, vf::EffectNames::Haste},
    };
    const std::set<std::string> undead = {
        N::Pharaoh,        N::Mummy,      N::Ghost,      N::Necromancer,
        N::Skeleton,       N::Zombie,     N::DarkGhost,  N::SkeletonWarrior,
        N::SkeletonArcher, N::UndeadLord, N::GrimReaper,
    };
    for (const auto* kind : bestiary.AllInOrder()) {
        const auto it = innate.find(kind->name);
        if (it == innate.end()) {
            // Kinds left out of the map must start without effects, so giving another kind an
            // innate effect means adding it above.
            EXPECT_TRUE(kind->startingEffects.empty()) << kind->name;
        } else {
            ASSERT_EQ(kind->startingEffects.size(), 1u) << kind->name;
            EXPECT_EQ(kind->startingEffects[0]->name, it->second);
            EXPECT_EQ(kind->startingEffects[0]->magnitude(), 1);
        }
        // Compares the flag with membership in both directions, catching a missing mark as well as
        // one too many.
        EXPECT_EQ(kind->isUndead, undead.count(kind->name) == 1) << kind->name;
    }
    EXPECT_TRUE(Spawn(N::Zombie)->isUndead);
}

TEST_F(BestiaryTest, AGhostGetsItsEtherealBackFromTheBlueprint) {
    auto ghost = Spawn(N::Ghost);
    auto* ethereal = ghost->getEffectyByName(vf::EffectNames::Ethereal);
    ASSERT_NE(ethereal, nullptr);
    EXPECT_EQ(ethereal->owner, ghost.get());
    ghost->RemoveEffect(*ethereal);  // what Dispel Magic does
    EXPECT_FALSE(ghost->HasEffect(vf::EffectNames::Ethereal));

    // The blueprint must still hold its own unowned effect after the ghost lost its one, or later
    // ghosts and this restoring step would have nothing to copy.
    const auto& kind = Kind(N::Ghost);
    ASSERT_TRUE(kind.HasStartingEffect(vf::EffectNames::Ethereal));
    EXPECT_EQ(kind.startingEffects[0]->magnitude(), 1) << "the creature's loss left it alone";
    EXPECT_EQ(kind.startingEffects[0]->owner, nullptr);
    // A copy is handed over so that the ghost becomes the owner of the copy and the blueprint's
    // effect stays unowned.
    ghost->AddEffect(kind.startingEffects[0]->copy());
    ASSERT_TRUE(ghost->HasEffect(vf::EffectNames::Ethereal));
    EXPECT_EQ(ghost->getEffectyByName(vf::EffectNames::Ethereal)->magnitude(), 1);
    // The restored effect works again: a hit of 9 is halved to 4.5 and the fraction dropped.
    EXPECT_EQ(ghost->ApplyDefendModifiers(9), 4);
}

TEST_F(BestiaryTest, GrayMinotaursSummonUntilTheFieldIsFull) {
    testing_support::FakeBattle battle;
    std::vector<std::unique_ptr<vf::CreatureCard>> field;
    // The battle only keeps a pointer to what it places, so the vector owns the summoned
    // creatures. Here the name means this local vector, while Spawn still uses the fixture's field
    // entity.
    battle.placeSummon = [&](const std::string& name, int) {
        field.push_back(Spawn(name));
        return field.back().get();
    };
    field.push_back(Spawn(N::GrayMinotaur));
    battle.Place(0, *field.back());

    std::vector<std::size_t> sizes;
    std::string lastMessage;
    for (int turn = 0; turn < 6; ++turn) {
        // Those summoned during a turn act from the next one on.
        for (auto* minotaur : battle.Creatures()) {
            // Holds the message of the last creature to act, so after the loop it is from the
            // sixth turn.
            lastMessage = minotaur->actions->getNextAction()->Execute(*minotaur);
        }
        sizes.push_back(battle.Creatures().size());
    }
    // Only the newest minotaur summons in a turn, since the older ones have moved on to Charge, so
    // the field grows by one: 1 to 2, then 3, up to 6. On the sixth turn the newest finds no room
    // and the count stays.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(lastMessage, "It tried to summon a Gray Minotaur, but couldn't!");
    // Five summons succeeded, each asking for a level modifier of 1; the refused sixth one leaves
    // no entry.
    EXPECT_EQ(battle.summonLevelModifiers, std::vector<int>(5, 1));
    EXPECT_EQ(field.front()->actions->getActionInfo(),
              "Call for friend: Summons a Gray Minotaur. Only does this once, on its first "
              "turn.\n\nCharge: does 4-6 damage.");
}

TEST_F(BestiaryTest, AKoboldArcherShootsFirstAndReloadsSecond) {
    testing_support::FakeBattle battle;
    auto archer = Spawn(N::KoboldArcher);
    EXPECT_EQ(archer->info, "A short goblinoid with a love of archery.");
    auto first = archer->actions->getNextAction();
    EXPECT_EQ(first->name, "Bow and Arrow");
    // No modifiers, so the recorded hit is the plain roll of 3 to 5.
    first->setModifiers({});
    first->Execute(*archer);
    ASSERT_EQ(battle.playerHits.size(), 1u);
    EXPECT_GE(battle.playerHits[0], 3);
    EXPECT_LE(battle.playerHits[0], 5);
    auto second = archer->actions->getNextAction();
    EXPECT_EQ(second->name, "Reload");
    EXPECT_EQ(second->Execute(*archer), "...");
    // Still the one hit from the first turn: reloading costs the archer its turn, and the next
    // action is the bow again.
    EXPECT_EQ(battle.playerHits.size(), 1u);
    EXPECT_EQ(archer->actions->getNextAction()->name, "Bow and Arrow");
}

TEST_F(BestiaryTest, TheKnightsActionsAndTheYellowKnightsHaste) {
    auto yellow = Spawn(N::YellowKnight, 35);
    EXPECT_TRUE(yellow->HasEffect(vf::EffectNames::Haste));
    auto names = ActionNames(*yellow->actions);
    // Sorted so that the comparison does not depend on the order in which the manager lists them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Disarm", "Intimidate", "Shield Bash", "Sword Slice"}));

    testing_support::FakeBattle battle;
    auto blue = Spawn(N::BlueKnight, 30);
    // Both knights have to stand on the field before Bless runs, as it reaches the creatures in
    // play and not just its user.
    battle.Place(3, *yellow);
    battle.Place(4, *blue);
    for (const auto& action : blue->actions->listActions()) {
        if (action->name == "Bless") {
            // Each part's message is followed by a space, including the last, hence the space at
            // the end.
            EXPECT_EQ(action->Execute(*blue),
                      "It's blocking for both of them! It's strengthening both of them! ");
            EXPECT_EQ(action->GetInfo(), "Bless: Gives both of the knights block and strength.");
        }
    }
    for (const auto* knight : {yellow.get(), blue.get()}) {
        EXPECT_EQ(knight->getEffectyByName(vf::EffectNames::Block)->magnitude(), 20);
        EXPECT_EQ(knight->getEffectyByName(vf::EffectNames::Strength)->magnitude(), 5);
    }
}

TEST_F(BestiaryTest, TransmutingKindsForceTheirOwnCards) {
    const struct {
        const char* kind;
        const char* action;
        const char* card;
        int energy, health;
        const char* art;
    } cases[] = {
        {N::GnollShaman, "Transmutation", "Jade Shard", 1, 0, "JadeShard"},
        {N::BlackWidow, "Infected Bite", "Infected Bite", 2, 2, "DiseasedBite"},
        {N::Cobra, "Poisonous Fangs", "Poisoned Bite", 0, 5, "BlackHole"},
        {N::BlueOoze, "Goo!", "Blue Goo", 5, 0, "BlueGooCard"},
        {N::StoneGolem, "Crushing Weight", "Rock Pile", 2, 5, "RockPileCard"},
        {N::GreenOoze, "Goo!", "Green Goo", 3, 0, "GreenGooCard"},
        {N::FireDroplet, "Burn", "Burn", 1, 5, "BurnCard"},
    };
    for (const auto& c : cases) {
        // Stays null when the kind has no action of that name and also when the action is of
        // another type, so the assertion below covers both.
        const vf::TransmuteCardAttack* transmute = nullptr;
        for (const auto& action : Kind(c.kind).actions->listActions()) {
            if (action->name == c.action) {
                transmute = dynamic_cast<const vf::TransmuteCardAttack*>(action.get());
            }
        }
        ASSERT_NE(transmute, nullptr) << c.kind;
        const vf::PlayerCard& card = *transmute->newCard;
        EXPECT_EQ(card.name, c.card);
        EXPECT_EQ(card.energyCost(), c.energy) << c.card;
        EXPECT_EQ(card.healthCost, c.health) << c.card;
        EXPECT_EQ(card.artName, c.art);
        EXPECT_TRUE(card.untargeted && card.consumable) << c.card;
        EXPECT_EQ(card.shopCost, 0);
        EXPECT_FALSE(card.buyableTileName.has_value());
        // Without an action the forced card does nothing for the player but cost energy or health
        // to get rid of.
        EXPECT_EQ(card.action, nullptr);
        EXPECT_TRUE(card.description.has_value() && !card.description->empty()) << c.card;
        // Each energy point counts as 2 damage and each health point as 1, so Rock Pile is worth 2
        // x 2 + 5 = 9 and Blue Goo 2 x 5 + 0 = 10.
        EXPECT_FLOAT_EQ(transmute->getAverageDamage(), 2.0f * c.energy + c.health);
    }
}

}  // namespace
