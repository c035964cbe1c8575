/*
 * Checks the table of monster groups by floor, from looking a group up to spawning its members and
 * estimating its strength. A group names a leader with a count range and a level modifier and may
 * lead on to a pet, which is a group of the same form; spawning walks that chain and returns the
 * members in order, owners first. The statistics are computed from the same group data without
 * spawning, and the report prints them floor by floor. Floors and groups are both counted from
 * zero.
 */
#include "dungeon/WanderingMonsters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "content/CreatureNames.h"
#include "content/Creatures.h"
#include "content/MonsterStatistics.h"
#include "support/TestWorld.h"

namespace {

namespace N = vf::CreatureNames;
using vf::MonsterSpawnInfo;
using vf::WanderingMonsters;

// Reduces the spawned encounters to name and level, keeping their order, so that whole groups can
// be compared at once and a failure prints readable pairs.
std::vector<std::pair<std::string, int>> Members(
    const std::vector<std::shared_ptr<vf::Encounter>>& encounters) {
    std::vector<std::pair<std::string, int>> members;
    for (const auto& e : encounters) {
        members.emplace_back(e->EnemyName, e->level);
    }
    return members;
}

// Returns a reference into the table, valid as long as the table is not changed. A missing floor
// or leader throws, which fails the test at the lookup instead of testing the wrong group.
const MonsterSpawnInfo& Group(const WanderingMonsters& table, int floor, const char* leader) {
    for (const auto& group : table.encounters.at(floor)) {
        if (group.Name == leader) {
            return group;
        }
    }
    throw std::runtime_error(std::string("no group led by ") + leader);
}

class WanderingMonstersTest : public ::testing::Test {
  protected:
    // Declared first so that the world is set up before the table's instance is fetched.
    testing_support::TestWorld env;
    WanderingMonsters& table = WanderingMonsters::Instance();
};

TEST_F(WanderingMonstersTest, EachFloorListsItsGroupsInOrder) {
    // The position in the outer list is the floor number. The order inside a floor matters,
    // because groups are spawned by their index.
    const std::vector<std::vector<const char*>> leaders = {
        {N::HorseFly, N::Rat, N::WildDog, N::Kobold, N::Thief},
        {N::Bandit, N::Crow, N::GnollSavage, N::GnollWarrior, N::GnollShaman},
        {N::StoneRat, N::KoboldHermit, N::Wolf, N::KoboldArcher, N::Pidgeon},
        {N::MagmaTroll, N::Devil},
        {N::RedHood, N::AnimatedTree, N::VampireBat, N::BlackWidow, N::Pharaoh},
        {N::BlueOoze, N::Genie, N::Ghost, N::Cobra, N::Mimic},
        {N::FireGolem, N::Necromancer},
        {N::GreenOoze, N::GenasiRogue, N::TumblefenShaman, N::WaterDroplet, N::Zombie},
        {N::BrownMinotaur, N::FireDroplet, N::DarkGhost, N::Witch, N::Beholder},
        {N::UndeadLord},
    };
    for (int floor = 0; floor < 10; ++floor) {
        const auto groups = table.GetEncountersForLevel(floor);
        std::vector<std::string> names;
        for (const auto& group : groups) {
            names.push_back(group.Name);
        }
        EXPECT_EQ(names, std::vector<std::string>(leaders[floor].begin(), leaders[floor].end()))
            << floor;
        EXPECT_EQ(table.GroupCount(floor), static_cast<int>(leaders[floor].size()));
    }
}

TEST_F(WanderingMonstersTest, AFloorWithoutGroupsAndCopiesThatLeaveTheTableAlone) {
    EXPECT_TRUE(table.GetEncountersForLevel(10).empty());
    EXPECT_EQ(table.GroupCount(10), 0);
    auto floor0 = table.GetEncountersForLevel(0);
    // Works on a copy: three of the five groups are removed here, and a new request still returns
    // all five.
    floor0.erase(floor0.begin(), floor0.begin() + 3);
    EXPECT_EQ(table.GetEncountersForLevel(0).size(), 5u);
    EXPECT_EQ(table.GetEncountersForLevel(0).front().Name, N::HorseFly);
}

TEST_F(WanderingMonstersTest, EveryKindOfEveryGroupIsInTheBestiary) {
    auto& bestiary = vf::Creatures::Instance();
    for (const auto& [floor, groups] : table.encounters) {
        for (const auto& group : groups) {
            // Follows the chain of pets until there is none, so the pet of a pet is checked too.
            for (const MonsterSpawnInfo* kind = &group; kind; kind = kind->Pet.get()) {
                EXPECT_NE(bestiary.GetByName(kind->Name), nullptr) << floor << " " << kind->Name;
            }
        }
    }
    // These two encounters are made by their own functions and are not in the table, so the loop
    // above does not reach them.
    EXPECT_NE(bestiary.GetByName(WanderingMonsters::getEnder().Name), nullptr);
    EXPECT_NE(bestiary.GetByName(WanderingMonsters::finalFinalBoss().Pet->Name), nullptr);
}

TEST_F(WanderingMonstersTest, SpawnLevelsAddTheModifierButNeverGoBelowOne) {
    // The level is the floor counted from one plus the modifier. The Gnoll Shaman on floor 1 with
    // +1 gives 2 + 1 = 3, while the Rat below on floor 0 with -5 would come to -4 and is raised to
    // 1.
    const struct {
        int floor;
        MonsterSpawnInfo group;
        std::vector<std::pair<std::string, int>> members;
    } cases[] = {
        {1,
         Group(table, 1, N::GnollSavage),
         {{N::GnollSavage, 2}, {N::GnollSavage, 2}, {N::Rat, 1}, {N::Rat, 1}, {N::Rat, 1}}},
        {5, Group(table, 5, N::BlueOoze), {{N::BlueOoze, 16}}},
        {9, WanderingMonsters::finalFinalBoss(), {{N::YellowKnight, 35}, {N::BlueKnight, 30}}},
        {9, WanderingMonsters::getEnder(), {{N::Vellumfaller, 10}}},
        {0, MonsterSpawnInfo("Rat", 1, 1, -5), {{N::Rat, 1}}},
    };
    for (const auto& c : cases) {
        auto members = Members(WanderingMonsters::SpawnMonstersFromInfo(c.group, c.floor));
        // The Rat pet may bring a fourth member; the first ones are fixed.
        members.resize(std::min(members.size(), c.members.size()));
        // Too few members also fail here, since the cut above never makes the list longer.
        EXPECT_EQ(members, c.members) << c.group.Name;
    }
    // The number of bats is random, so only the name and level of each is checked.
    for (const auto& [name, level] : Members(table.SpawnGroup(4, 2))) {
        EXPECT_EQ(name, N::VampireBat);
        EXPECT_EQ(level, 4);
    }
    EXPECT_EQ(Members(table.SpawnEnder(9)),
              Members(WanderingMonsters::SpawnMonstersFromInfo(WanderingMonsters::getEnder(), 9)));
    EXPECT_EQ(
        Members(table.SpawnFinalFinalBoss(9)),
        (std::vector<std::pair<std::string, int>>{{N::YellowKnight, 35}, {N::BlueKnight, 30}}));
}

TEST_F(WanderingMonstersTest, CountsStayWithinTheirRangesAndPetsFollowTheirOwners) {
    std::set<std::size_t> shamanGroupSizes;
    // Repeated because the number of warriors is drawn anew for each spawn.
    for (int i = 0; i < 100; ++i) {
        const auto members = Members(table.SpawnGroup(1, 4));
        shamanGroupSizes.insert(members.size());
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members.front(), std::make_pair(std::string(N::GnollShaman), 3));
        for (std::size_t m = 1; m < members.size(); ++m) {
            EXPECT_EQ(members[m], std::make_pair(std::string(N::GnollWarrior), 2));
        }
        // This group has fixed counts, so it must come out the same every time, in the order of
        // the pet chain.
        EXPECT_EQ(Members(table.SpawnGroup(7, 2)),
                  (std::vector<std::pair<std::string, int>>{{N::TumblefenShaman, 8},
                                                            {N::TumblefenMama, 8},
                                                            {N::TumblefenFighter, 8},
                                                            {N::TumblefenFighter, 8}}));
    }
    // One shaman with two or three warriors; both sizes have to occur, so a count stuck at one end
    // fails.
    EXPECT_EQ(shamanGroupSizes, (std::set<std::size_t>{3, 4}));
}

TEST_F(WanderingMonstersTest, AGroupOutsideTheListIsLoggedAndEmpty) {
    // Floor 3 has two groups, with index 0 and 1, so 2 is just past the end. It is logged and
    // gives an empty list, as does a floor that does not exist.
    EXPECT_TRUE(table.SpawnGroup(3, 2).empty());
    EXPECT_TRUE(env.Logged(engine::LogLevel::Error, "No monster group 2 on floor 3"));
    EXPECT_TRUE(table.SpawnGroup(12, 0).empty());
}

TEST_F(WanderingMonstersTest, AverageCountIsTheMiddleButAtLeastOne) {
    const struct {
        int min, max;
        float average;
    } cases[] = {{1, 1, 1}, {2, 3, 2.5f}, {0, 0, 1}, {5, 6, 5.5f}, {0, 1, 1}};
    // The middle of 2 and 3 is 2.5, while 0 to 1 would give 0.5 and is raised to 1.
    for (const auto& c : cases) {
        const auto stats =
            vf::MonsterStatistics::getEncounterStats(MonsterSpawnInfo(N::Rat, c.min, c.max), 0);
        EXPECT_FLOAT_EQ(stats.averageCount(), c.average) << c.min << ".." << c.max;
    }
}

TEST_F(WanderingMonstersTest, StatisticsOfAGroupWithItsPet) {
    // Gnoll Shaman (10 hit die, transmute 1 energy = 2, wind strike 6) on floor 1 at +1,
    // with 2..3 Gnoll Warriors (9 hit die, 5.5 and 5).
    const auto stats = vf::MonsterStatistics::getEncounterStats(Group(table, 1, N::GnollShaman), 1);
    EXPECT_FLOAT_EQ(stats.averageLevel(), 2);
    EXPECT_FLOAT_EQ(stats.averageHPEach(), 15);
    EXPECT_FLOAT_EQ(stats.totalHP(), 15);
    EXPECT_FLOAT_EQ(stats.averageDamagePerTurn(), 4);
    ASSERT_NE(stats.pet, nullptr);
    // Warriors have 9 hit points at level 1 and there are 2.5 of them on average, giving 22.5.
    // Their damage is the mean of 5.5 and 5, again times 2.5, so 13.125.
    EXPECT_FLOAT_EQ(stats.petHP(), 22.5f);
    EXPECT_FLOAT_EQ(stats.petAverageDamagePerTurn(), 5.25f * 2.5f);
    // Hit points of the group and its pet, plus 1.5 times their damage per turn: 37.5 + 25.6875 =
    // 63.1875.
    EXPECT_FLOAT_EQ(stats.ChallengeRating(), 15 + 22.5f + (4 + 13.125f) * 1.5f);
}

TEST_F(WanderingMonstersTest, EtherealDoublesHealthAndSelfSummonsAreNotDamage) {
    const auto ghosts =
        vf::MonsterStatistics::getEncounterStats(MonsterSpawnInfo(N::Ghost, 1, 1), 0);
    EXPECT_FLOAT_EQ(ghosts.totalHP(), 18);
    const auto gray = vf::MonsterStatistics::getCreatureEncounterStats(N::GrayMinotaur);
    // Only Charge is left, with the mean of 4 to 6. Counting the summon would need the minotaur's
    // own damage, which is what is being worked out.
    EXPECT_EQ(gray.attacksAverageDamage, std::vector<float>{5});
    // A summon of another kind is worth that kind's damage per turn: Blink Dog's 4 and 8.
    const auto hermit = vf::MonsterStatistics::getCreatureEncounterStats(N::KoboldHermit);
    // The summoned Blink Dog is worth the mean of its two attacks, (4 + 8) / 2 = 6.
    EXPECT_EQ(hermit.attacksAverageDamage, std::vector<float>{6});
}

TEST_F(WanderingMonstersTest, TheReportHasOneRowPerGroupAndPetWithAGapAfterEachFloor) {
    const std::string report = WanderingMonsters::GenerateMonsterInfo();
    std::istringstream lines(report);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("isPet,floorIdx,name,,minCount,maxCount,averageCount,", 0), 0u);
    // On average 5.5 flies with 4 hit points make 22, and 2 damage each makes 11. The rating at
    // the end is 22 + 1.5 x 11 = 38.5.
    EXPECT_EQ(rows[1], "N,0,Horse Fly,,5,6,5.5,0,1,4,4,22,0,22,,'2,11,0,11,,38.5,");
    // One empty row for each of the ten floors, the last of them closing the report.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), ""), 10);
    EXPECT_EQ(rows.back(), "");
    // The final pair is not in the table, so the report adds it to floor 9 on its own. Only the
    // start of the row is compared.
    const auto knights = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.rfind("N,9,Yellow Knight,,1,1,1,25,34,10,", 0) == 0;
    });
    ASSERT_NE(knights, rows.end());
    // A pet's row has to come directly after its owner's, as nothing else in the row links the
    // two.
    EXPECT_EQ((knights + 1)->rfind("Y,9,Blue Knight,,1,1,1,20,29,8,", 0), 0u);
    EXPECT_TRUE(env.Logged(engine::LogLevel::Info, rows[1]));
    // The instance's table is not changed by the report.
    EXPECT_EQ(table.GroupCount(9), 1);
}

}  // namespace
