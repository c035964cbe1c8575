// Sounds, shakes and sayings draw from the cosmetic generator: a replay whose hurt cry comes
// later, or which has one more of them, must still roll the same damage afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/creature_actions/CreatureAttack.h"
#include "game/combat/BattleFixture.h"

namespace {

using testing_support::BattleTest;

class CosmeticDrawsTest : public BattleTest {
  protected:
    bool Played(const std::string& prefix) const {
        const auto& sounds = t.audio->sounds;
        return std::any_of(sounds.begin(), sounds.end(),
                           [&prefix](const auto& s) { return s.name.rfind(prefix, 0) == 0; });
    }
};

TEST_F(CosmeticDrawsTest, AnExtraHurtCryAndReactionDoNotChangeTheNextAttackRoll) {
    Fight({{"Dummy", 40}});
    e.Advance(1);
    const auto before = e.GlobalRandom().GetState();

    // The cosmetic business of a turn: the player is hit (screen shake, hurt cry 0.25 s later)
    // and a targeted card is played (a monster's reaction sound).
    battle->DamagePlayer(2, true);
    PlayOn(0, 0);
    e.Advance(1);
    ASSERT_TRUE(Played("Reactions/Player"));
    ASSERT_TRUE(Played("Reactions/Monster"));
    EXPECT_EQ(e.GlobalRandom().GetState(), before);

    engine::Random untouched(0);
    untouched.SetState(before);
    const int expected = untouched.Range(1, 11);
    vf::CreatureAttack bite("Bite", vf::CreatureAnimationType::None, 1, 10, "Tiny Attack");
    const int health = player().health;
    EXPECT_EQ(bite.Execute(*battle->State().creatureCards[0]),
              "Bite does " + std::to_string(expected) + " damage.");
    EXPECT_EQ(player().health, health - expected);
}

}  // namespace
