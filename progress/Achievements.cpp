/*
 * Tracks which classes are open and queues a text for each class that opens. Six classes have a
 * flag in memory, mirrored in the stored preferences; Crusader is open from the start and Royal is
 * worked out from the stored wins. DoUnlock and DefeatedGameAs add texts, CheckClassUnlocked
 * requests the dialog while some are pending, and NextUnlockMessage hands them out one by one.
 */
#include "progress/Achievements.h"

#include <algorithm>
#include <cctype>

#include "core/StoredPreferences.h"
#include "core/World.h"

namespace vf {

namespace {

// The index into the unlock flags, or −1 for a class that has none.
int UnlockIndex(CharacterClass characterClass) {
    // Values 1 to 6 become indexes 0 to 5, so value 3 gives 2. Callers must test for −1 before
    // they index isUnlocked.
    const int value = static_cast<int>(characterClass);
    return value >= 1 && value <= 6 ? value - 1 : -1;
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const std::array<std::string, 6>& Achievements::unlockStrings = StoredPreferences::UnlockKeys;

const std::array<std::string, CharacterClassCount>& Achievements::defeatGameStrings =
    StoredPreferences::WinKeys;

Achievements::Achievements() {
    const auto stored = StoredPreferences::Current();
    // The flags are read only here; afterwards DoUnlock keeps memory and store in step.
    for (std::size_t i = 0; i < unlockStrings.size(); ++i) {
        isUnlocked[i] = stored.IsClassUnlocked(i);
    }
}

Achievements& Achievements::Instance() {
    return World::Current().Instance<Achievements>();
}

bool Achievements::IsUnlocked(CharacterClass characterClass) const {
    if (characterClass == CharacterClass::Crusader) {
        return true;
    }
    if (const int index = UnlockIndex(characterClass); index >= 0) {
        return isUnlocked[index];
    }
    if (characterClass == CharacterClass::Royal) {
        const auto stored = StoredPreferences::Current();
        // The wins are read from the store on each call, so one recorded a moment ago already
        // counts. DefeatedGameAs relies on this.
        for (int value = 0; value < static_cast<int>(CharacterClass::Royal); ++value) {
            if (!stored.HasWonAs(static_cast<CharacterClass>(value))) {
                return false;
            }
        }
        return true;
    }
    return false;
}

void Achievements::DoUnlock(CharacterClass characterClass) {
    const std::string className = ClassName(characterClass);
    // A value without a class name is ignored. The second test keeps a repeated unlock from
    // queueing its text twice.
    if (className.empty() || IsUnlocked(characterClass)) {
        return;
    }
    unlockMessages.push_back("THE " + Upper(className));
    if (const int index = UnlockIndex(characterClass); index >= 0) {
        isUnlocked[index] = true;
        StoredPreferences::Current().SetClassUnlocked(static_cast<std::size_t>(index));
    }
}

void Achievements::DefeatedGameAs(CharacterClass characterClass) {
    const int value = static_cast<int>(characterClass);
    if (value < 0 || value >= CharacterClassCount) {
        return;
    }
    // Royal's state must be read before the win is stored: only the win that completes the set
    // turns it from closed to open. Later wins find it open already and announce nothing.
    const bool royalBefore = IsUnlocked(CharacterClass::Royal);
    StoredPreferences::Current().SetWonAs(characterClass);
    if (!royalBefore && IsUnlocked(CharacterClass::Royal)) {
        unlockMessages.push_back("THE ROYAL");
    }
}

bool Achievements::HasDefeatedGameAs(CharacterClass characterClass) const {
    return StoredPreferences::Current().HasWonAs(characterClass);
}

std::string Achievements::GetUnlockRequirements(CharacterClass characterClass) {
    switch (characterClass) {
        case CharacterClass::Viking:
            return "Reach floor 5 as any other class";
        case CharacterClass::Sorcerer:
            return "Play 4 magic damage cards in one turn";
        case CharacterClass::Bishop:
            return "Use three consumable health potions in one combat";
        case CharacterClass::Soothsayer:
            return "Defeat the final boss";
        case CharacterClass::Hoodlum:
            return "Play 10 cards in one turn";
        case CharacterClass::Nomad:
            return "End a combat with 10 energy";
        case CharacterClass::Royal:
            return "Defeat the final boss with all the other classes";
        case CharacterClass::Crusader:
            break;
    }
    return "";
}

void Achievements::CheckClassUnlocked() {
    // One request covers all pending texts. They stay queued here, so a second call before they
    // are taken raises it again.
    if (!unlockMessages.empty()) {
        unlockDialogRequested.Raise();
    }
}

std::string Achievements::NextUnlockMessage() {
    if (unlockMessages.empty()) {
        return "";
    }
    // Texts leave in reverse order: with A queued before B, B comes out first. The move must
    // precede pop_back, which destroys the element.
    std::string message = std::move(unlockMessages.back());
    unlockMessages.pop_back();
    return message;
}

}  // namespace vf
