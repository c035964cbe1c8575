/*
 * Estimates how hard a group of monsters is from its blueprint and spawn data. The two factory
 * functions fill the raw numbers, and the other methods derive averages, totals and a rating from
 * them on demand. A pet is a nested MonsterStatistics, so the pet methods recurse down the chain
 * until a kind has none. ToString writes the whole estimate as one comma-separated row.
 */
#include "content/MonsterStatistics.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>

#include "content/Creatures.h"
#include "content/EffectNames.h"
#include "content/creature_actions/SummonMinion.h"

namespace vf {

namespace {

// The shortest text that reads back as the same number: 2.5, 3, 12.75.
std::string NumberText(float value) {
    return fmt::format("{}", value);
}

bool SummonsItself(const CreatureAction& action, const std::string& creatureName) {
    const auto* summon = dynamic_cast<const SummonMinion*>(&action);
    return summon && summon->minionName == creatureName;
}

}  // namespace

MonsterStatistics MonsterStatistics::getCreatureEncounterStats(const std::string& creatureName) {
    MonsterStatistics stats;
    stats.name = creatureName;
    const CreatureBlueprint* kind = Creatures::Instance().GetByName(creatureName);
    if (!kind) {
        // An unknown kind still yields a result, with only the name filled in.
        return stats;
    }
    stats.hitDie = static_cast<float>(kind->hitDie);
    stats.ethereal = kind->HasStartingEffect(EffectNames::Ethereal);
    if (!kind->actions) {
        return stats;
    }
    for (const auto& action : kind->actions->listActions()) {
        // An action that summons the same kind is left out entirely, so it affects neither the sum
        // nor the divisor of the average damage.
        if (!SummonsItself(*action, creatureName)) {
            stats.attacksAverageDamage.push_back(action->getAverageDamage());
        }
    }
    return stats;
}

MonsterStatistics MonsterStatistics::getEncounterStats(const MonsterSpawnInfo& spawnInfo,
                                                       int floor) {
    MonsterStatistics stats = getCreatureEncounterStats(spawnInfo.Name);
    stats.floorIdx = static_cast<float>(floor);
    stats.minCount = static_cast<float>(spawnInfo.Min);
    stats.maxCount = static_cast<float>(spawnInfo.Max);
    stats.levelModifier = static_cast<float>(spawnInfo.LevelModifier);
    if (spawnInfo.Pet) {
        // The pet uses the same floor but its own counts and level modifier.
        stats.pet = std::make_unique<MonsterStatistics>(getEncounterStats(*spawnInfo.Pet, floor));
    }
    return stats;
}

float MonsterStatistics::averageCount() const {
    // Fractions are kept, so 2 to 5 monsters average 3.5; anything below 1 counts as 1.
    return std::max(1.0f, (minCount + maxCount) / 2);
}

float MonsterStatistics::averageLevel() const {
    // Held at 1 or more, so a negative modifier on a low floor can't push health below one hit
    // die.
    return std::max(1.0f, floorIdx + levelModifier);
}

float MonsterStatistics::averageHPEach() const {
    // Each level above the first adds half the hit die: a hit die of 10 at level 3 gives 10 + 10 *
    // 1 = 20.
    return hitDie + hitDie * ((averageLevel() - 1) * 0.5f);
}

float MonsterStatistics::totalHP() const {
    const float hp = averageCount() * averageHPEach();
    // Ethereal halves incoming damage, so the health counts double.
    return ethereal ? 2 * hp : hp;
}

float MonsterStatistics::petHP() const {
    return pet ? pet->totalHP() + pet->petHP() : 0;
}

float MonsterStatistics::averageDamagePerTurn() const {
    // A kind with nothing to estimate (no actions) deals nothing, rather than 0 / 0.
    if (attacksAverageDamage.empty()) {
        return 0;
    }
    const float sum =
        std::accumulate(attacksAverageDamage.begin(), attacksAverageDamage.end(), 0.0f);
    // The plain mean treats the listed actions as equally frequent. Averages of 4 and 6 with two
    // monsters give 5 * 2 = 10.
    return sum / static_cast<float>(attacksAverageDamage.size()) * averageCount();
}

float MonsterStatistics::petAverageDamagePerTurn() const {
    return pet ? pet->averageDamagePerTurn() + pet->petAverageDamagePerTurn() : 0;
}

float MonsterStatistics::ChallengeRating() const {
    // Health counts once and damage per turn one and a half times: 40 health and 10 damage give 40
    // + 15 = 55.
    return totalHP() + petHP() + (averageDamagePerTurn() + petAverageDamagePerTurn()) * 1.5f;
}

std::vector<std::string> MonsterStatistics::attacksAverageDamageStrs() const {
    std::vector<std::string> texts;
    for (const float average : attacksAverageDamage) {
        texts.push_back(NumberText(average));
    }
    return texts;
}

std::string MonsterStatistics::attacksAverageDamageSummary() const {
    std::string summary;
    for (const auto& text : attacksAverageDamageStrs()) {
        // The separator goes before every entry but the first, giving "2.5/3".
        summary += (summary.empty() ? "" : "/") + text;
    }
    return summary;
}

std::string MonsterStatistics::ToString() const {
    // The order here fixes the columns of the row, and the empty strings leave blank columns
    // between groups. The apostrophe keeps a spreadsheet from reading a summary such as 3/4 as a
    // date.
    const std::vector<std::string> columns = {
        NumberText(floorIdx),
        name,
        "",
        NumberText(minCount),
        NumberText(maxCount),
        NumberText(averageCount()),
        NumberText(levelModifier),
        NumberText(averageLevel()),
        NumberText(hitDie),
        NumberText(averageHPEach()),
        NumberText(totalHP()),
        NumberText(petHP()),
        NumberText(totalHPWithPet()),
        "",
        "'" + attacksAverageDamageSummary(),
        NumberText(averageDamagePerTurn()),
        NumberText(petAverageDamagePerTurn()),
        NumberText(totalAverageDamagePerTurnWithPet()),
        "",
        NumberText(ChallengeRating()),
    };
    std::string row;
    for (const auto& column : columns) {
        row += column + ",";
    }
    return row;
}

}  // namespace vf
