#pragma once
#include <array>
#include <string>

#include "core/CharacterClass.h"
#include "core/GloryLevel.h"

namespace vf {

// The highest glory level each class may start a run at, kept in the preference store.
class GloryTracker {
  public:
    // Glory keys of every class (index = class value).
    static const std::array<std::string, CharacterClassCount>& GloryLevelStrings;

    // The highest level the class may choose; a class won before glory levels existed gets One.
    static GloryLevel GetGloryLevelFor(CharacterClass characterClass);
    // Stores the highest level the class may choose.
    static void SetGloryLevelFor(CharacterClass characterClass, GloryLevel level);
    // Opens the next level after a win at this level (nothing after Final).
    static void BeatGame(CharacterClass characterClass, GloryLevel level);
    // Records a won run when it was played at the class's highest open level below Final;
    // returns whether a new glory level was opened (the victory scene shows its notice then).
    static bool RecordVictory(CharacterClass characterClass, GloryLevel runLevel);
};

}  // namespace vf
