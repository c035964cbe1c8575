#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CharacterClass.h"
#include "core/Notification.h"

namespace vf {

// Which classes are playable and with which the game was won, kept in the preference store; it
// also queues the announcements of newly unlocked classes.
class Achievements {
  public:
    // Reads the six unlock flags.
    Achievements();

    // The instance of the current world, made on first use.
    static Achievements& Instance();

    // Unlock keys of Viking to Nomad (index = class value − 1).
    static const std::array<std::string, 6>& unlockStrings;
    // Win keys of every class (index = class value).
    static const std::array<std::string, CharacterClassCount>& defeatGameStrings;

    // Whether the class can be chosen.
    bool IsUnlocked(CharacterClass characterClass) const;
    // Unlocks a class and queues its announcement; nothing for a class already unlocked.
    void DoUnlock(CharacterClass characterClass);
    // Records a win with the class; announces the Royal when this win unlocks it.
    void DefeatedGameAs(CharacterClass characterClass);
    // Whether the game was ever won with the class.
    bool HasDefeatedGameAs(CharacterClass characterClass) const;
    // The selection screen's text telling how to unlock the class.
    static std::string GetUnlockRequirements(CharacterClass characterClass);
    // Asks for the unlock dialog while announcements are pending.
    void CheckClassUnlocked();
    // The most recent pending announcement, taken off the queue; empty when none is left.
    std::string NextUnlockMessage();

    // Raised by CheckClassUnlocked when the unlock dialog should open.
    Notification<> unlockDialogRequested;

  private:
    std::array<bool, 6> isUnlocked{};
    std::vector<std::string> unlockMessages;
};

}  // namespace vf
