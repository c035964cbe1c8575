/*
 * Checks how the battle bot chooses its moves, on a small battle against three creatures that each
 * test gets afresh. A search is given a seed and a budget of playouts and returns a move, which
 * the tests play on the real battle to see what follows. They cover that a choice depends on the
 * seed and not on the battle's own generators or the clock, which moves are offered, when earlier
 * work is reused, how a state is valued and how a policy's name is read.
 */
#include "platform/bot/BattleSearch.h"

#include <gtest/gtest.h>

#include "combat/Battle.h"
#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "platform/bot/BattlePolicy.h"
#include "support/TestWorld.h"

namespace {

using vf::bot::BattleMove;
using vf::bot::BattleSearch;

// Plenty of playouts and no clock, so a decision depends on the seed alone.
constexpr vf::bot::SearchBudget Exact{400, 1e9};

class BattleSearchTest : public ::testing::Test {
  protected:
    BattleSearchTest() {
        // The player is shared by the whole program, so it is reset before the battle begins;
        // otherwise one test would start with what another left behind.
        vf::Player::ResetInstance();
        battle.Begin(vf::Player::Shared(), {"Rat", "Kobold Archer", "Wild Dog"}, 2);
    }

    testing_support::TestWorld world{1'700'000'000'000, 5};
    vf::Battle battle;
};

TEST_F(BattleSearchTest, TheRealGeneratorsFutureNeitherChangesNorIsDrawnByTheChoice) {
    auto& rolls = world.engine->GlobalRandom();
    auto& pile = battle.State().player->deck.rng;
    auto& bags = vf::DefaultActionManager::rng();
    const std::vector<engine::Random*> real{&rolls, &pile, &bags};
    // Decision after decision of a battle played on: moving the real generators on between two
    // searches of the same seed changes nothing the search decides.
    for (int decision = 0; decision < 12 && !battle.Won() && !battle.Lost(); ++decision) {
        const BattleMove chosen = BattleSearch(11 + decision, Exact).Choose(battle);
        // Each generator is moved on by one draw more than at the decision before: one draw at
        // decision 0, four at decision 3. The second search must still return the same move.
        for (auto* random : real) {
            for (int i = 0; i <= decision; ++i) {
                random->NextU64();
            }
        }
        EXPECT_EQ(BattleSearch(11 + decision, Exact).Choose(battle), chosen) << decision;
        // Bound only for playing the move and released at the end of the pass, so the searches run
        // without this binding.
        vf::Battle::Binding bound(battle);
        if (chosen.EndsTurn()) {
            battle.EndTurn();
            battle.RunEnemyTurn();
        } else {
            // A negative target means that the card is played on no creature.
            battle.PlayCard(chosen.slot, chosen.target < 0
                                             ? nullptr
                                             : battle.GetCreatureAtPosition(chosen.target));
        }
    }

    // Whatever the real generators are scripted to say, the search neither hears nor draws it.
    const BattleMove unscripted = BattleSearch(11, Exact).Choose(battle);
    // The same 200 results are queued on all three generators. Unchanged states and 200 results
    // left show that the search used none of them, and the equal move shows that it was not swayed
    // by them.
    std::vector<double> future(200, 0.999);
    for (auto* random : real) {
        for (const double result : future) {
            random->Script({result});
        }
    }
    const auto before = std::make_tuple(rolls.GetState(), pile.GetState(), bags.GetState());
    BattleSearch search(11, Exact);
    EXPECT_EQ(search.Choose(battle), unscripted);
    EXPECT_EQ(std::make_tuple(rolls.GetState(), pile.GetState(), bags.GetState()), before);
    for (auto* random : real) {
        EXPECT_EQ(random->ScriptedLeft(), future.size());
    }
}

TEST_F(BattleSearchTest, AFinishingBlowIsPreferredToTheClock) {
    // One creature left at 1 health: any attack card ends the battle now.
    auto& state = battle.State();
    for (auto* creature : battle.Creatures()) {
        creature->currentHealth = creature == battle.Creatures().front() ? 1 : 0;
    }
    // The two creatures at 0 health leave the battle only when the destroy list is worked off, so
    // both are scheduled before that is done.
    battle.ScheduleDestroy(*battle.Creatures()[1]);
    battle.ScheduleDestroy(*battle.Creatures()[2]);
    battle.DoDestroyList();
    ASSERT_EQ(battle.Creatures().size(), 1U);
    const BattleMove move = BattleSearch(3, Exact).Choose(battle);
    ASSERT_FALSE(move.EndsTurn());
    vf::Battle::Binding bound(battle);
    battle.PlayCard(move.slot,
                    move.target < 0 ? nullptr : battle.GetCreatureAtPosition(move.target));
    EXPECT_TRUE(battle.Won()) << state.playerHand[0]->name;
}

TEST_F(BattleSearchTest, MovesAreTheAffordableCardsOnEveryTargetAndTheClock) {
    auto& state = battle.State();
    state.energyLeft = 0;
    auto moves = vf::bot::MovesOf(battle);
    ASSERT_FALSE(moves.empty());
    EXPECT_TRUE(moves.back().EndsTurn());
    for (const auto& move : moves) {
        if (!move.EndsTurn()) {
            EXPECT_LE(state.playerHand[static_cast<size_t>(move.slot)]->energyCost(), 0);
        }
    }
    state.energyLeft = 99;
    // With 99 energy no card is ruled out by its cost, so the single move left, ending the turn,
    // shows that the second argument excludes the hand slots it names.
    moves = vf::bot::MovesOf(battle, {0, 1, 2, 3});
    EXPECT_EQ(moves.size(), 1U);
    state.isPlayersTurn = false;
    EXPECT_TRUE(vf::bot::MovesOf(battle).empty());
}

TEST_F(BattleSearchTest, TheBudgetIsAPlayoutCountSoASeedDecidesTheSameWhateverTheClock) {
    BattleSearch search(5, Exact);
    const BattleMove first = search.Choose(battle);
    EXPECT_EQ(search.LastPlayouts(), Exact.playouts);
    EXPECT_FALSE(search.LastCapped());
    EXPECT_EQ(BattleSearch(5, Exact).Choose(battle), first);
    // A cap that is already spent stops the decision early and says so.
    BattleSearch hurried(5, {Exact.playouts, 0});
    hurried.Choose(battle);
    EXPECT_TRUE(hurried.LastCapped());
    EXPECT_LT(hurried.LastPlayouts(), Exact.playouts);
}

TEST_F(BattleSearchTest, TheTreeUnderAPlayIsKeptOnlyWhenThatPlayWasMade) {
    auto& state = battle.State();
    state.energyLeft = 99;
    BattleSearch search(9, Exact);
    BattleMove move = search.Choose(battle);
    EXPECT_EQ(search.LastReused(), 0);
    // Not played (the drag was refused): the next decision starts afresh.
    search.Choose(battle, {move.slot});
    EXPECT_EQ(search.LastReused(), 0);
    move = search.Choose(battle);
    ASSERT_FALSE(move.EndsTurn());
    {
        vf::Battle::Binding bound(battle);
        battle.PlayCard(move.slot,
                        move.target < 0 ? nullptr : battle.GetCreatureAtPosition(move.target));
    }
    ASSERT_FALSE(battle.Won());
    search.Choose(battle);
    // Only the playouts that went through the card played are kept: more than none, but fewer than
    // all 400.
    EXPECT_GT(search.LastReused(), 0);
    EXPECT_LT(search.LastReused(), Exact.playouts);
}

TEST_F(BattleSearchTest, CreaturesGrownSinceTheDecisionLowerAStateButNeverFarBelowALoss) {
    // Called and healed creatures can hold far more health than the decision began with.
    int health = 0;
    for (auto* creature : battle.Creatures()) {
        health += creature->currentHealth;
    }
    const double held = BattleSearch::Value(battle, health);
    const double grown = BattleSearch::Value(battle, health * 2 / 3);
    EXPECT_LT(grown, held) << "letting them grow looks worse than holding them";
    const double overrun = BattleSearch::Value(battle, 1);
    EXPECT_LE(overrun, grown);
    EXPECT_GE(overrun, -0.25);
    // The value stops falling at some point: creatures with over four times the starting health
    // score the same as with `health` times as much.
    EXPECT_DOUBLE_EQ(overrun, BattleSearch::Value(battle, health / 4));
}

TEST(BattlePolicyKinds, NameTheSearchAndItsPlayouts) {
    using vf::bot::BattlePolicy;
    const struct {
        const char* kind;
        int playouts;
    } cases[] = {{"search", vf::bot::SearchBudget{}.playouts},
                 {"search:40000", 40000},
                 {"search:0", 0},
                 {"search:", 0},
                 {"search:12a", 0},
                 {"search:-3", 0},
                 {"greedy", 0},
                 {"searching", 0}};
    for (const auto& c : cases) {
        const auto budget = BattlePolicy::SearchOf(c.kind);
        // A name that gives no budget is counted as 0 playouts, so the zeros in the table stand
        // for names that are refused.
        EXPECT_EQ(budget ? budget->playouts : 0, c.playouts) << c.kind;
    }
    // A larger playout count comes with a longer time cap than the default budget has.
    EXPECT_GT(BattlePolicy::SearchOf("search:40000")->capMilliseconds,
              vf::bot::SearchBudget{}.capMilliseconds);
}

}  // namespace
