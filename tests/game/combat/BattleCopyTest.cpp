/*
 * Plays the same moves on a battle and on its copy and checks that both end alike while neither
 * disturbs the other. The fixture resets the shared player, Fight deals a battle without a scene,
 * and the copy is taken before anything is played. The copy then plays first, the original second,
 * and text snapshots of player, creatures, hand and pile are compared between the steps. One case
 * plays the library's cards, one the creature kinds, and the last looks at the random generator
 * itself.
 */
#include "combat/Battle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/CreatureBlueprint.h"
#include "content/Creatures.h"
#include "content/Player.h"
#include "support/TestWorld.h"

namespace {

using vf::Battle;

// Everything a move can change, written out so two battles can be compared whole.
std::string Fingerprint(const Battle& battle) {
    const auto& state = battle.State();
    const auto& player = *state.player;
    std::ostringstream out;
    out << "hp " << player.health << "/" << player.maxHealth << " block " << player.defense
        << " gold " << player.gold << " energy " << state.energyLeft << " turn "
        << state.TurnsThisEncounter << " focus " << state.focusStrengthModifier << " skips "
        << state.enemiesToSkip.size() << "\n";
    for (const auto* creature : state.Creatures()) {
        out << state.SlotOf(*creature) << ":" << creature->name << " " << creature->currentHealth
            << "/" << creature->maxHealth;
        for (const auto& effect : creature->currentEffects) {
            out << " " << effect->name << "=" << effect->magnitude() << "~"
                << effect->expiresAfterTurns;
        }
        // A creature without an action manager lists no actions; the empty list stands in so that
        // the null pointer is not followed.
        for (const auto& action : creature->actions ? creature->actions->listActions()
                                                    : vf::CreatureActionManager::ActionList{}) {
            out << " [" << action->name << "]";
        }
        out << "\n";
    }
    // An empty hand slot is written as "-", so the same cards in different slots give different
    // text.
    for (const auto* card : state.HandCards()) {
        out << (card ? card->name + "@" + std::to_string(card->tempEnergyCost) : "-") << ", ";
    }
    out << "\npile";
    // Names are written in pile order, so a pile shuffled differently shows up as a difference
    // even when it holds the same cards.
    for (const auto& card : player.deck.cards) {
        out << " " << card->name;
    }
    out << "\ndeck " << player.deck.originalCards.size() << " exhausted "
        << player.deck.exhaustCardsUsedThisFight.size();
    return out.str();
}

class BattleCopyTest : public ::testing::Test {
  protected:
    // The members below are built before this body runs, so the test world already exists when the
    // player is reset.
    BattleCopyTest() {
        vf::Player::ResetInstance();
        auto& player = vf::Player::GetInstance();
        player.health = player.maxHealth = 500;
        player.maxEnergy = 6;
    }

    // A battle off screen against these creatures, its first hand dealt.
    void Fight(const std::vector<std::string>& foes) {
        Original().floorIndex = 1;
        Original().Begin(vf::Player::Shared(), foes, 2);
    }

    // The moves every case makes on both battles: the card in slot 0 on the first creature (or
    // on none), the clock, the creatures' turn, then whatever the new hand allows, twice more.
    static void PlayOn(Battle& battle) {
        // The binding lasts until this function returns, so the copy's has ended before the
        // original's playthrough begins.
        Battle::Binding bound(battle);
        for (int round = 0; round < 3 && !battle.Won() && !battle.Lost(); ++round) {
            for (int slot = 0; slot < 4 && !battle.Won(); ++slot) {
                // Creatures are fetched again for each slot, because the card just played may have
                // killed the one in front.
                const auto creatures = battle.Creatures();
                CreatureCard* target = creatures.empty() ? nullptr : creatures.front();
                const auto* card = battle.State().playerHand[static_cast<size_t>(slot)].get();
                if (card && card->untargeted) {
                    target = nullptr;
                }
                if (battle.CanPlay(slot, target)) {
                    battle.PlayCard(slot, target);
                }
            }
            // A win in the middle of the hand skips the creatures' turn.
            if (battle.Won()) {
                break;
            }
            battle.EndTurn();
            battle.RunEnemyTurn();
        }
    }

    // The copy plays first and leaves the original untouched; then the original, from the same
    // state with generators in the same states, must end where the copy did.
    void ExpectCopyPlaysAsTheOriginal(const std::string& what) {
        Battle copy(Original());
        // The text is a frozen value, so it still describes the untouched original after the copy
        // has played.
        const std::string before = Fingerprint(Original());
        ASSERT_EQ(Fingerprint(copy), before) << what;
        PlayOn(copy);
        EXPECT_EQ(Fingerprint(Original()), before) << what << ": the copy changed the original";
        PlayOn(Original());
        EXPECT_EQ(Fingerprint(copy), Fingerprint(Original())) << what;
    }

    Battle& Original() { return *held; }
    // A fresh battle for the next case.
    void Reset() { held = std::make_unique<Battle>(); }

    using CreatureCard = vf::CreatureCard;
    testing_support::TestWorld world{1'700'000'000'000, 77};
    std::unique_ptr<Battle> held = std::make_unique<Battle>();
};

TEST_F(BattleCopyTest, EveryCardKindPlaysTheSameOnACopy) {
    const auto library = vf::Player::GetInstance().deck.Library();
    // With an empty library the loop below would check nothing and still pass.
    ASSERT_FALSE(library.empty());
    for (const auto& master : library) {
        Reset();
        Fight({"Kobold Archer", "Rat", "Gnoll Shaman"});
        {
            // The inner block ends this binding before the comparison makes its own.
            Battle::Binding bound(Original());
            // Slot 0 is emptied for the card under test, since PlayOn tries that slot first.
            Original().ClearSlot(0);
            Original().PutCopyOfCardInHand(*master);
            Original().SetEnergy(10);
        }
        ExpectCopyPlaysAsTheOriginal(master->name);
    }
}

TEST_F(BattleCopyTest, EveryCreatureKindActsTheSameOnACopy) {
    for (const auto* kind : vf::Creatures::Instance().AllInOrder()) {
        Reset();
        Fight({kind->name, kind->name, "Rat"});
        ExpectCopyPlaysAsTheOriginal(kind->name);
    }
}

TEST_F(BattleCopyTest, AReseededCopyRollsItsOwnFuture) {
    Fight({"Rat", "Rat", "Rat"});
    Battle same(Original());
    Battle reseeded(Original());
    reseeded.Reseed(12345);
    Battle::Binding bound(same);
    // Each side draws once from its own generator; equal numbers show that the copy took over the
    // generator's state.
    EXPECT_EQ(same.Rolls().NextU64(), Original().Rolls().NextU64());
    // The temporary copy draws in the original's place, so the original's generator does not move
    // on.
    EXPECT_NE(reseeded.Rolls().NextU64(), Battle(Original()).Rolls().NextU64());
}

}  // namespace
