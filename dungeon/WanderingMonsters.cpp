/*
 * Keeps the table of monster groups for floor indices 0 to 9 and turns a chosen group into
 * Encounter objects. The constructor fills the table; SpawnGroup picks an entry by floor and
 * position, while the ender and the two knights come from functions of their own. These routes
 * meet in SpawnMonstersFromInfo, which follows a group's chain of pets and draws the counts from
 * the engine's global generator. Reordering groups or draws therefore changes what a run with a
 * fixed seed meets.
 */
#include "dungeon/WanderingMonsters.h"

#include <algorithm>

#include "content/CreatureNames.h"
#include "content/MonsterStatistics.h"
#include "core/World.h"

namespace vf {

namespace {

using Pet = std::shared_ptr<const MonsterSpawnInfo>;

// Makes one link of a pet chain; without a pet argument the chain ends here. Nested calls read
// from the leader's first followers down to the last.
Pet Joins(std::string name, int min, int max, int lvlMod, Pet pet = nullptr) {
    return std::make_shared<const MonsterSpawnInfo>(std::move(name), min, max, lvlMod,
                                                    std::move(pet));
}

using W = WanderingMonsters;
namespace N = CreatureNames;

}  // namespace

// The key is the zero-based floor index, and the place in the list is the group number that
// SpawnGroup takes, so inserting a group in the middle renumbers those after it.
WanderingMonsters::WanderingMonsters() {
    encounters[0] = {
        {N::HorseFly, 5, 6},  {N::Rat, 4, 5},      {N::WildDog, 3, 4},
        {N::Kobold, 3, 3, 1}, {N::Thief, 2, 2, 1},
    };
    // Levels on this floor start from 1 + 1 = 2: the shaman with modifier 1 comes at level 3, its
    // warriors with modifier 0 at level 2.
    encounters[1] = {
        {N::Bandit, 1, 1, 3},
        {N::Crow, 4, 5},
        {N::GnollSavage, 2, 2, 0, Joins(N::Rat, 3, 4, -1)},
        {N::GnollWarrior, 1, 1, 2, Joins(N::GnollSavage, 1, 1, 1)},
        {N::GnollShaman, 1, 1, 1, Joins(N::GnollWarrior, 2, 3, 0)},
    };
    encounters[2] = {
        {N::StoneRat, 5, 6},
        {N::KoboldHermit, 1, 1, 2, Joins(N::BlinkDog, 2, 3, W::BlinkDogLevelMod)},
        {N::Wolf, 4, 5},
        {N::KoboldArcher, 1, 2, 0, Joins(N::KoboldMinion, 2, 3, -1)},
        {N::Pidgeon, 2, 2},
    };
    encounters[3] = {
        {N::MagmaTroll, 1, 1, 2, Joins(N::LavaSpider, 2, 2, W::LavaSpiderLevelMod)},
        {N::Devil, 1, 1, W::DevilLevelMod, Joins(N::Angel, 1, 1, 3)},
    };
    encounters[4] = {
        {N::RedHood, 1, 1, 0, Joins(N::Brigand, 2, 3, -1)},
        {N::AnimatedTree, 1, 1, 4},
        {N::VampireBat, 5, 6, -1},
        {N::BlackWidow, 4, 5, -1},
        {N::Pharaoh, 1, 2, 0, Joins(N::Mummy, 2, 3, 0)},
    };
    encounters[5] = {
        {N::BlueOoze, 1, 1, 10}, {N::Genie, 1, 1}, {N::Ghost, 3, 4},
        {N::Cobra, 3, 4},        {N::Mimic, 1, 1},
    };
    encounters[6] = {
        {N::FireGolem, 1, 1, 4, Joins(N::StoneGolem, 2, 2, 1)},
        {N::Necromancer, 1, 1, 4, Joins(N::Skeleton, 3, 3, W::SkeletonLevelMod)},
    };
    // A pet may bring a pet of its own: one shaman, one mama and two fighters make a group of
    // four.
    encounters[7] = {
        {N::GreenOoze, 2, 3, 1},
        {N::GenasiRogue, 1, 1, 1, Joins(N::GenasiGoon, 2, 3, 0)},
        {N::TumblefenShaman, 1, 1, 0,
         Joins(N::TumblefenMama, 1, 1, 0, Joins(N::TumblefenFighter, 2, 2, 0))},
        {N::WaterDroplet, 4, 4, W::WaterDropletLevelMod},
        {N::Zombie, 4, 5, 1},
    };
    encounters[8] = {
        {N::BrownMinotaur, 2, 3, 0, Joins(N::GrayMinotaur, 1, 1, W::GrayMinotaurLevelMod)},
        {N::FireDroplet, 5, 5, W::FireDropletLevelMod},
        {N::DarkGhost, 1, 1, 1},
        {N::Witch, 1, 1, 0, Joins(N::BlueWitch, 1, 1, 0)},
        {N::Beholder, 1, 1, 1, Joins(N::EyeballSwarm, 2, 3, 0)},
    };
    // The only group of this floor, so 0 is its one valid group number. The leader's level is 9 +
    // 1 + 6 = 16.
    encounters[9] = {
        {N::UndeadLord, 1, 1, 6,
         Joins(N::GrimReaper, 1, 1, 6,
               Joins(N::SkeletonWarrior, 1, 1, W::SkeletonWarriorLevelMod,
                     Joins(N::SkeletonArcher, 1, 1, W::SkeletonArcherLevelMod)))},
    };
}

WanderingMonsters& WanderingMonsters::Instance() {
    return World::Current().Instance<WanderingMonsters>();
}

std::vector<MonsterSpawnInfo> WanderingMonsters::GetEncountersForLevel(int level) const {
    // A lookup with find leaves the map unchanged for an unknown floor, where operator[] would add
    // an empty entry and could not be used in a const method.
    const auto it = encounters.find(level);
    return it == encounters.end() ? std::vector<MonsterSpawnInfo>{} : it->second;
}

MonsterSpawnInfo WanderingMonsters::getEnder() {
    return {N::Vellumfaller, 1, 1};
}

const MonsterSpawnInfo& WanderingMonsters::finalFinalBoss() {
    // Built once and kept for the rest of the program, so the returned reference stays valid.
    static const MonsterSpawnInfo knights{N::YellowKnight, 1, 1, 25,
                                          Joins(N::BlueKnight, 1, 1, 20)};
    return knights;
}

std::vector<std::shared_ptr<Encounter>> WanderingMonsters::SpawnMonstersFromInfo(
    const MonsterSpawnInfo& msi, int floorIndex) {
    auto& random = World::Current().GetEngine().GlobalRandom();
    // The upper bound passed is Max + 1: a lone monster with Min and Max of 1 asks for Range(1,
    // 2).
    const int count = random.Range(msi.Min, msi.Max + 1);
    std::vector<std::shared_ptr<Encounter>> members;
    for (int i = 0; i < count; ++i) {
        auto member = std::make_shared<Encounter>(msi.Name, GridPos{0, 0});
        // The floor of 1 matters for negative modifiers: on floor index 0, a modifier of -1 gives
        // 0 + 1 - 1 = 0, which is raised to 1.
        member->level = std::max(1, floorIndex + 1 + msi.LevelModifier);
        members.push_back(std::move(member));
    }
    // Pets are drawn once for the whole group, not once per leader: two pharaohs with three
    // mummies make five members, not eight. Leaders come before their pets in the list.
    if (msi.Pet) {
        auto pets = SpawnMonstersFromInfo(*msi.Pet, floorIndex);
        members.insert(members.end(), pets.begin(), pets.end());
    }
    return members;
}

std::string WanderingMonsters::GenerateMonsterInfo() {
    // A table of its own, so adding the knights to floor 9 below does not let SpawnGroup pick them
    // in the running world.
    WanderingMonsters table;
    table.encounters[9].push_back(finalFinalBoss());
    std::string report =
        "isPet,floorIdx,name,,minCount,maxCount,averageCount,levelModifier,averageLevel,hitDie,"
        "averageHPEach,totalHP,petHP,totalHPWithPet,,attacksAverageDamage,averageDamagePerTurn,"
        "petAverageDamagePerTurn,totalAverageDamagePerTurnWithPet,,ChallengeRating\n";
    for (const auto& [floor, groups] : table.encounters) {
        for (const auto& group : groups) {
            const MonsterStatistics stats = MonsterStatistics::getEncounterStats(group, floor);
            report += "N," + stats.ToString() + "\n";
            // Walks the chain of pets, giving each its own row: the undead lord's group yields one
            // N row and three Y rows.
            for (const MonsterStatistics* pet = stats.pet.get(); pet; pet = pet->pet.get()) {
                report += "Y," + pet->ToString() + "\n";
            }
        }
        report += "\n";
    }
    World::Current().GetEngine().GetLog().Info(report);
    return report;
}

int WanderingMonsters::GroupCount(int floorIndex) {
    return static_cast<int>(GetEncountersForLevel(floorIndex).size());
}

std::vector<std::shared_ptr<Encounter>> WanderingMonsters::SpawnGroup(int floorIndex, int group) {
    const auto groups = GetEncountersForLevel(floorIndex);
    // Negative numbers are ruled out before the cast to an unsigned index further down. A bad
    // number is logged and gives an empty list, so callers must cope with no members.
    if (group < 0 || group >= static_cast<int>(groups.size())) {
        World::Current().GetEngine().GetLog().Error(
            "No monster group " + std::to_string(group) + " on floor " +
            std::to_string(floorIndex) + " (it has " + std::to_string(groups.size()) + ")");
        return {};
    }
    return SpawnMonstersFromInfo(groups[static_cast<std::size_t>(group)], floorIndex);
}

std::vector<std::shared_ptr<Encounter>> WanderingMonsters::SpawnEnder(int floorIndex) {
    return SpawnMonstersFromInfo(getEnder(), floorIndex);
}

std::vector<std::shared_ptr<Encounter>> WanderingMonsters::SpawnFinalFinalBoss(int floorIndex) {
    // On floor index 9 the knights come at levels 9 + 1 + 25 = 35 and 9 + 1 + 20 = 30.
    return SpawnMonstersFromInfo(finalFinalBoss(), floorIndex);
}

}  // namespace vf
