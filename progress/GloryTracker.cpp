/*
 * Keeps one glory level per class and raises it after wins. RecordVictory compares the run's level
 * with the highest open one, records the win through Achievements and lets BeatGame store the next
 * level.
 */
#include "progress/GloryTracker.h"

#include "core/StoredPreferences.h"
#include "core/World.h"
#include "progress/Achievements.h"

namespace vf {

namespace {

bool IsClass(CharacterClass characterClass) {
    const int value = static_cast<int>(characterClass);
    return value >= 0 && value < CharacterClassCount;
}

}  // namespace

const std::array<std::string, CharacterClassCount>& GloryTracker::GloryLevelStrings =
    StoredPreferences::GloryKeys;

GloryLevel GloryTracker::GetGloryLevelFor(CharacterClass characterClass) {
    if (!IsClass(characterClass)) {
        return GloryLevel::Normal;
    }
    const int stored = StoredPreferences::Current().GloryOf(characterClass);
    // A stored 0 does not settle the level, so the record of wins decides between Normal and One.
    if (stored != 0) {
        return static_cast<GloryLevel>(stored);
    }
    return Achievements::Instance().HasDefeatedGameAs(characterClass) ? GloryLevel::One
                                                                      : GloryLevel::Normal;
}

void GloryTracker::SetGloryLevelFor(CharacterClass characterClass, GloryLevel level) {
    StoredPreferences::Current().SetGloryOf(characterClass, static_cast<int>(level));
}

void GloryTracker::BeatGame(CharacterClass characterClass, GloryLevel level) {
    if (level != GloryLevel::Final) {
        // This writes without looking at the stored level, so a low argument could close levels
        // again. RecordVictory passes only the highest open level: a win at One stores Two.
        SetGloryLevelFor(characterClass, static_cast<GloryLevel>(static_cast<int>(level) + 1));
    }
}

bool GloryTracker::RecordVictory(CharacterClass characterClass, GloryLevel runLevel) {
    // Read this before DefeatedGameAs: a first win makes a class with no stored level count as
    // One, and a Normal run would no longer match.
    const GloryLevel open = GetGloryLevelFor(characterClass);
    if (open == GloryLevel::Final || open != runLevel) {
        return false;
    }
    Achievements::Instance().DefeatedGameAs(characterClass);
    BeatGame(characterClass, runLevel);
    return true;
}

}  // namespace vf
