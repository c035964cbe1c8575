/*
 * Holds the table of monster groups by floor index and turns its entries into Encounter objects.
 * An entry names one kind with a count range and a level modifier, and may point to a pet entry
 * that joins it, which may have a pet of its own. SpawnGroup picks an entry by floor and position,
 * while SpawnEnder and SpawnFinalFinalBoss use entries kept outside the table; all three end in
 * SpawnMonstersFromInfo, which walks the pet chain and draws counts from the engine's global
 * random generator.
 */
#include "dungeon/WanderingMonsters.h"

#include <algorithm>

#include "content/MonsterStatistics.h"
#include "core/World.h"

namespace vf {

namespace {

using Pet = std::shared_ptr<const MonsterSpawnInfo>;

// Makes the pet part of an entry. Pets nest through the last argument, and a null pet ends the
// chain.
Pet Joins(std::string name, int min, int max, int lvlMod, Pet pet = nullptr) {
    return std::make_shared<const MonsterSpawnInfo>(std::move(name), min, max, lvlMod,
                                                    std::move(pet));
}

using W = WanderingMonsters;

}  // namespace

// Groups are addressed by their position in these lists, so inserting or reordering entries
// changes which group a given number means. An entry reads name, least count, greatest count,
// level modifier, pet. On floor index 1, for example, the "Gnoll Savage" entry gives two of them
// at level 1 + 1 + 0 = 2, followed by three or four "Rat" at level 1 + 1 - 1 = 1.
WanderingMonsters::WanderingMonsters() {
    encounters[0] = {
        {"Horse Fly", 5, 6}, {"Rat", 4, 5},      {"Wild Dog", 3, 4},
        {"Kobold", 3, 3, 1}, {"Thief", 2, 2, 1},
    };
    encounters[1] = {
        {"Bandit", 1, 1, 3},
        {"Crow", 4, 5},
        {"Gnoll Savage", 2, 2, 0, Joins("Rat", 3, 4, -1)},
        {"Gnoll Warrior", 1, 1, 2, Joins("Gnoll Savage", 1, 1, 1)},
        {"Gnoll Shaman", 1, 1, 1, Joins("Gnoll Warrior", 2, 3, 0)},
    };
    encounters[2] = {
        {"Stone Rat", 5, 6},
        {"Kobold Hermit", 1, 1, 2, Joins("Blink Dog", 2, 3, W::BlinkDogLevelMod)},
        {"Wolf", 4, 5},
        {"Kobold Archer", 1, 2, 0, Joins("Kobold Minion", 2, 3, -1)},
        {"Pidgeon", 2, 2},
    };
    encounters[3] = {
        {"Magma Troll", 1, 1, 2, Joins("Lava Spider", 2, 2, W::LavaSpiderLevelMod)},
        {"Devil", 1, 1, W::DevilLevelMod, Joins("Angel", 1, 1, 3)},
    };
    encounters[4] = {
        {"Red Hood", 1, 1, 0, Joins("Brigand", 2, 3, -1)},
        {"Animated Tree", 1, 1, 4},
        {"Vampire Bat", 5, 6, -1},
        {"Black Widow", 4, 5, -1},
        {"Pharaoh", 1, 2, 0, Joins("Mummy", 2, 3, 0)},
    };
    encounters[5] = {
        {"Blue Ooze", 1, 1, 10}, {"Genie", 1, 1}, {"Ghost", 3, 4}, {"Cobra", 3, 4}, {"Mimic", 1, 1},
    };
    encounters[6] = {
        {"Fire Golem", 1, 1, 4, Joins("Stone Golem", 2, 2, 1)},
        {"Necromancer", 1, 1, 4, Joins("Skeleton", 3, 3, W::SkeletonLevelMod)},
    };
    // The "Tumblefen Shaman" chain is two pets deep: one shaman, one "Tumblefen Mama" and two
    // "Tumblefen Fighter", each at level 7 + 1 + 0 = 8.
    encounters[7] = {
        {"Green Ooze", 2, 3, 1},
        {"Genasi Rogue", 1, 1, 1, Joins("Genasi Goon", 2, 3, 0)},
        {"Tumblefen Shaman", 1, 1, 0,
         Joins("Tumblefen Mama", 1, 1, 0, Joins("Tumblefen Fighter", 2, 2, 0))},
        {"Water Droplet", 4, 4, W::WaterDropletLevelMod},
        {"Zombie", 4, 5, 1},
    };
    encounters[8] = {
        {"Brown Minotaur", 2, 3, 0, Joins("Gray Minotaur", 1, 1, W::GrayMinotaurLevelMod)},
        {"Fire Droplet", 5, 5, W::FireDropletLevelMod},
        {"Dark Ghost", 1, 1, 1},
        {"Witch", 1, 1, 0, Joins("Blue Witch", 1, 1, 0)},
        {"Beholder", 1, 1, 1, Joins("Eyeball Swarm", 2, 3, 0)},
    };
    encounters[9] = {
        {"Undead Lord", 1, 1, 6,
         Joins("Grim Reaper", 1, 1, 6,
               Joins("Skeleton Warrior", 1, 1, W::SkeletonWarriorLevelMod,
                     Joins("Skeleton Archer", 1, 1, W::SkeletonArcherLevelMod)))},
    };
}

WanderingMonsters& WanderingMonsters::Instance() {
    return World::Current().Instance<WanderingMonsters>();
}

std::vector<MonsterSpawnInfo> WanderingMonsters::GetEncountersForLevel(int level) const {
    const auto it = encounters.find(level);
    return it == encounters.end() ? std::vector<MonsterSpawnInfo>{} : it->second;
}

MonsterSpawnInfo WanderingMonsters::getEnder() {
    return {"Vellumfaller", 1, 1};
}

// Kept out of the table, so GroupCount does not include it. On floor index 9 the modifiers give
// levels 9 + 1 + 25 = 35 and 9 + 1 + 20 = 30.
const MonsterSpawnInfo& WanderingMonsters::finalFinalBoss() {
    static const MonsterSpawnInfo knights{"Yellow Knight", 1, 1, 25,
                                          Joins("Blue Knight", 1, 1, 20)};
    return knights;
}

std::vector<std::shared_ptr<Encounter>> WanderingMonsters::SpawnMonstersFromInfo(
    const MonsterSpawnInfo& msi, int floorIndex) {
    auto& random = World::Current().GetEngine().GlobalRandom();
    // Range leaves out its upper bound, hence the + 1: a range of 3 to 4 yields 3 or 4. The draw
    // is made even when both counts are equal, so skipping it there could shift the later draws of
    // the global generator.
    const int count = random.Range(msi.Min, msi.Max + 1);
    std::vector<std::shared_ptr<Encounter>> members;
    for (int i = 0; i < count; ++i) {
        auto member = std::make_shared<Encounter>(msi.Name, GridPos{0, 0});
        // The floor of 1 matters for negative modifiers: on floor index 0 a modifier of -1 would
        // give level 0.
        member->level = std::max(1, floorIndex + 1 + msi.LevelModifier);
        members.push_back(std::move(member));
    }
    // The recursion adds the pet's own pets too, so the list runs from the leading kind down the
    // chain. The pet's count is drawn once for the group, not once per leading member.
    if (msi.Pet) {
        auto pets = SpawnMonstersFromInfo(*msi.Pet, floorIndex);
        members.insert(members.end(), pets.begin(), pets.end());
    }
    return members;
}

// Works on a fresh table of its own, so adding the knights to floor 9 leaves the current world's
// table, and the groups it can spawn, unchanged.
std::string WanderingMonsters::GenerateMonsterInfo() {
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
            // Pet statistics form a chain like the entries they come from. Each link gets its own
            // "Y" row right below its group's "N" row, and an empty line closes each floor.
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
    // A floor without groups has size 0, so every group number lands here, is logged and yields an
    // empty list.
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
    return SpawnMonstersFromInfo(finalFinalBoss(), floorIndex);
}

}  // namespace vf
