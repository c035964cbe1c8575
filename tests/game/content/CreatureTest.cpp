/*
 * Checks creature cards, the blueprints that create them and the managers that choose their next
 * action. A blueprint rolls health by level and glory and gives the new creature its own action
 * manager. Managers remember what they have already drawn, so the tests compare sequences of names
 * instead of single draws. Actions are replaced by ones that do nothing but report their name.
 */
#include "content/CreatureCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/CreatureBlueprint.h"
#include "content/DefaultActionManager.h"
#include "content/NonRandomActionManager.h"
#include "content/Player.h"
#include "content/SummonOnceThenRepeatOtherActions.h"
#include "core/Rounding.h"
#include "engine/scene/Entity.h"
#include "run/GameManager.h"
#include "support/TestWorld.h"

namespace {

using vf::CreatureActionManager;

// An action that only names itself.
class NamedAction final : public vf::CreatureAction {
  public:
    explicit NamedAction(std::string actionName) : CreatureAction(std::move(actionName), "") {}
    std::string Execute(vf::CreatureCard&) override { return name; }
    // The fixed ending makes it easy to see how a manager joins the texts of several actions.
    std::string GetInfo() const override { return name + ": does things."; }
    vf::CreatureAnimationType GetAnimationType() const override {
        return vf::CreatureAnimationType::None;
    }
    float getAverageDamage() const override { return 0; }
};

CreatureActionManager::ActionList Actions(std::initializer_list<const char*> names) {
    CreatureActionManager::ActionList list;
    for (const char* name : names) {
        list.push_back(std::make_shared<NamedAction>(name));
    }
    return list;
}

// Drawing moves the manager on, so a second call on the same manager continues where the first one
// stopped.
std::vector<std::string> Draw(CreatureActionManager& manager, int times) {
    std::vector<std::string> drawn;
    drawn.reserve(static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        drawn.push_back(manager.getNextAction()->name);
    }
    return drawn;
}

class CreatureTest : public ::testing::Test {
  protected:
    vf::CreatureBlueprint Rat() const {
        return vf::CreatureBlueprint("Rat", "RatArt", 6, Actions({"Bite"}), nullptr, "A large rat");
    }

    testing_support::TestWorld env;
};

TEST_F(CreatureTest, InfoTextGetsAFullStop) {
    // A stop is added only when the text does not already end in one or in an exclamation mark. An
    // empty text becomes a lone full stop.
    const std::pair<std::string, std::string> cases[] = {
        {"A short goblinoid with a love of archery", "A short goblinoid with a love of archery."},
        {"Feral doge, given to frolicking and lolligagging.",
         "Feral doge, given to frolicking and lolligagging."},
        {"Boo!", "Boo!"},
        {"", "."},
    };
    for (const auto& [info, stored] : cases) {
        vf::CreatureCard creature("Kobold", "Art", 5, nullptr, nullptr, 1, info);
        EXPECT_EQ(creature.info, stored);
    }
}

TEST_F(CreatureTest, HealIsCappedAndShownOnTheHealthBar) {
    engine::Entity field("Field", engine::Space::World);
    vf::CreatureCard creature("Rat", "Art", 10, nullptr, nullptr, 1, "A rat");
    // The health bar belongs to the visual, so the visual has to be created before the bar is
    // read.
    creature.CreateVisual(field, {1, 2});
    // Health is lowered directly; it is Heal that brings the bar up to date. 3 + 4 shows 7/10, and
    // 7 + 20 is cut to the maximum of 10.
    creature.currentHealth = 3;
    creature.Heal(4);
    EXPECT_EQ(creature.GetHealthBar()->text, "7/10");
    creature.Heal(20);
    EXPECT_EQ(creature.currentHealth, 10);
    EXPECT_EQ(creature.GetHealthBar()->text, "10/10");
    EXPECT_FLOAT_EQ(creature.GetHealthBar()->Find("Fill")->scale.x, 1.0f);
}

TEST_F(CreatureTest, RatHealthDrawsFromTheDeckGenerator) {
    // At level 1 the base of 6 gains 0 to 2, giving 6 to 8. Glory one scales that by 1.5, to 9 and
    // 12. At level 0 nothing is added, so both ends are 6.
    const struct {
        vf::GloryLevel glory;
        int level, low, high;
    } cases[] = {
        {vf::GloryLevel::Normal, 1, 6, 8},
        {vf::GloryLevel::Normal, 3, 8, 16},
        {vf::GloryLevel::Normal, 0, 6, 6},
        {vf::GloryLevel::One, 1, 9, 12},
    };
    const auto rat = Rat();
    for (const auto& c : cases) {
        vf::GameManager::Run().currentGloryLevel = c.glory;
        std::set<int> seen;
        // Enough draws for both ends of the range to turn up; the set is sorted, so its first and
        // last entries are the lowest and highest roll.
        for (int i = 0; i < 300; ++i) {
            seen.insert(rat.Create(c.level)->maxHealth);
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.level;
    }
}

TEST_F(CreatureTest, GloryOneScalesTheRolledTotal) {
    auto& rng = vf::Player::GetInstance().deck.rng;
    // The roll is read ahead and the generator put back, so Create draws the same number. An extra
    // draw from this generator in Create before the health roll would break the match.
    const auto state = rng.GetState();
    const int roll = 6 + rng.Range(0, 3);
    rng.SetState(state);
    vf::GameManager::Run().currentGloryLevel = vf::GloryLevel::One;
    const auto rat = Rat().Create(1);
    EXPECT_EQ(rat->maxHealth, vf::RoundHalfEven(1.5f * static_cast<float>(roll)));
    // Halves go to the even neighbour: 1.5 x 7 = 10.5 becomes 10, while 1.5 x 9 = 13.5 becomes 14.
    EXPECT_EQ(vf::RoundScaled(1.5f, 7), 10);
    EXPECT_EQ(vf::RoundScaled(1.5f, 9), 14);
    EXPECT_EQ(rat->currentHealth, rat->maxHealth);
    EXPECT_EQ(rat->level, 1);
    EXPECT_EQ(rat->info, "A large rat.");
}

TEST_F(CreatureTest, ShuffleBagYieldsEveryActionOncePerCycle) {
    vf::DefaultActionManager bag(Actions({"A", "B"}));
    auto drawn = Draw(bag, 4);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "A"), 2);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "B"), 2);
    // Only draws within one cycle must differ. The second and third may be equal, because a new
    // cycle starts between them.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[2], drawn[3]);

    vf::DefaultActionManager single(Actions({"Only"}));
    EXPECT_EQ(Draw(single, 3), (std::vector<std::string>{"Only", "Only", "Only"}));
    // The bag has been drawn from by now, yet its copy still lists both actions.
    EXPECT_EQ(bag.Copy()->listActions().size(), 2u);
}

TEST_F(CreatureTest, EachCreatureHasItsOwnManager) {
    const vf::CreatureBlueprint archer(
        "Kobold Archer", "Art", 4,
        std::make_unique<vf::NonRandomActionManager>(Actions({"Bow and Arrow", "Reload"})), nullptr,
        "An archer");
    // The first creature's three draws must not move the second one's manager on, so the second
    // still starts with Bow and Arrow. This would fail if both shared the blueprint's manager.
    auto first = archer.Create(1);
    auto second = archer.Create(1);
    EXPECT_EQ(Draw(*first->actions, 3),
              (std::vector<std::string>{"Bow and Arrow", "Reload", "Bow and Arrow"}));
    EXPECT_EQ(Draw(*second->actions, 1), std::vector<std::string>{"Bow and Arrow"});
    EXPECT_EQ(first->actions->getActionInfo(),
              "Bow and Arrow: does things.\n\nReload: does things.");
}

TEST_F(CreatureTest, SummonerSummonsOnceThenPicksOthers) {
    vf::SummonOnceThenRepeatOtherActions manager(std::make_shared<NamedAction>("Summon"),
                                                 Actions({"Hit", "Curse"}));
    // Thirty draws make it practically certain that Curse appears among the random picks, while
    // Summon must appear exactly once, at the front.
    const auto drawn = Draw(manager, 30);
    EXPECT_EQ(drawn.front(), "Summon");
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Summon"), 1);
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), "Curse"), 0);
    // A copy starts afresh and summons again, although the original has already used up its
    // summon.
    EXPECT_EQ(Draw(*manager.Copy(), 1), std::vector<std::string>{"Summon"});
    EXPECT_EQ(manager.getActionInfo(),
              "Summon: does things. Only does this once, on its first turn.\n"
              "\nHit: does things.\nCurse: does things.");
}

TEST_F(CreatureTest, CreaturesAreTheSameOnlyByTheirVisual) {
    engine::Entity field("Field", engine::Space::World);
    vf::CreatureCard a("Rat", "Art", 5, nullptr, nullptr, 1, "x");
    vf::CreatureCard b("Rat", "Art", 5, nullptr, nullptr, 1, "x");
    EXPECT_TRUE(a.Equals(a));
    // Neither card has a visual yet, so two missing visuals must not count as a match; only the
    // very same card is equal to itself.
    EXPECT_FALSE(a.Equals(b));
    a.CreateVisual(field, {});
    // Sharing the visual is enough to make two separate cards equal; their matching names and
    // health were not.
    b.obj = a.obj;
    EXPECT_TRUE(a.Equals(b));
}

}  // namespace
