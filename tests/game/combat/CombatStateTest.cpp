/*
 * Checks how the combat state keeps track of who stands where and who has fallen. Creatures are
 * listed in the order they arrived, while slots and rows are looked up by position. A hit only
 * notes a fallen creature in destroyList; leaving the slot is a separate step through
 * RemoveCreature.
 */
#include "combat/CombatState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "support/TestWorld.h"

namespace {

using vf::CombatState;
using vf::CreatureCard;

class CombatStateTest : public ::testing::Test {
  protected:
    // Puts a fresh creature of this health in a slot and returns it.
    CreatureCard& Place(int slot, int health = 10) {
        auto creature = std::make_unique<CreatureCard>(
            "Rat", "Rat", health,
            std::make_unique<vf::NonRandomActionManager>(vf::CreatureActionManager::ActionList{}),
            nullptr, 1, "A rat");
        // The reference is taken before the move, because the state owns the creature afterwards
        // and the local pointer is empty.
        CreatureCard& placed = *creature;
        state.AddCreature(std::move(creature), slot);
        return placed;
    }

    // Declared before the state so that it is built first and destroyed last, and the creatures
    // never outlive the world.
    testing_support::TestWorld world;
    CombatState state;
};

TEST_F(CombatStateTest, SlotsRowsAndFreePlacesFollowTheCreaturesStanding) {
    // Slots are filled as 4, 0, 2 so that arrival order and slot order differ, and the final check
    // can tell them apart.
    auto& front = Place(4);
    auto& back = Place(0);
    auto& corner = Place(2);
    EXPECT_EQ(state.SlotOf(front), 4);
    EXPECT_EQ(state.CreatureAt(0), &back);
    EXPECT_EQ(state.CreatureAt(1), nullptr);
    EXPECT_EQ(state.FreeSlots(), (std::vector<int>{1, 3, 5}));
    // Slots 0 to 2 form row 0 and slots 3 to 5 row 1, so slot 4 is in row 1. A row that does not
    // exist gives an empty list.
    EXPECT_EQ(state.CreaturesInRow(0), (std::vector<CreatureCard*>{&back, &corner}));
    EXPECT_EQ(state.CreaturesInRow(1), (std::vector<CreatureCard*>{&front}));
    EXPECT_TRUE(state.CreaturesInRow(2).empty());
    EXPECT_EQ(state.Creatures(), (std::vector<CreatureCard*>{&front, &back, &corner}));
}

TEST_F(CombatStateTest, RemovalKeepsTheOthersInOrderAndFreesTheSlot) {
    auto& first = Place(3);
    auto& middle = Place(1);
    auto& last = Place(5);
    state.RemoveCreature(middle);
    EXPECT_EQ(state.Creatures(), (std::vector<CreatureCard*>{&first, &last}));
    EXPECT_EQ(state.SlotOf(middle), -1);
    EXPECT_EQ(state.SlotOf(last), 5);
    EXPECT_EQ(state.CreatureAt(1), nullptr);
    // A creature already gone changes nothing.
    state.RemoveCreature(middle);
    EXPECT_EQ(state.Creatures().size(), 2U);
}

TEST_F(CombatStateTest, AHitMarksTheFallenAndLetsTheFocusEnd) {
    auto& tough = Place(0, 10);
    auto& weak = Place(1, 3);
    weak.AddEffect(vf::EffectsLib::EffectByName("Block", 1));
    EXPECT_EQ(state.HitCreature(tough, 4), 4);
    EXPECT_TRUE(state.resetFocus);
    EXPECT_TRUE(state.destroyList.empty());
    // One point of Block turns the 4 into 3, which is also all the health there is. Reaching
    // exactly 0 counts as fallen.
    EXPECT_EQ(state.HitCreature(weak, 4), 3);
    EXPECT_EQ(state.destroyList, (std::vector<CreatureCard*>{&weak}));
    // Still standing until the battle clears the list.
    EXPECT_EQ(state.SlotOf(weak), 1);
}

}  // namespace
