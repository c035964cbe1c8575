/*
 * Reads and writes the game's saved values through a reference to the engine's preference store,
 * so an object here holds no values of its own. Class values are found in key tables by index
 * after a range check; a value outside the range reads as false or 0, and a write for it is
 * dropped. Unlocks, wins, glory levels and run marks are written inside a PreferenceChanges scope
 * that asks for PowerCut durability.
 */
#include "core/StoredPreferences.h"

#include "core/World.h"

namespace vf {

namespace {

constexpr float LargeTextScale = 1.25f;

// Call only after IsClass: a negative value would wrap to a huge index.
std::size_t IndexOf(CharacterClass characterClass) {
    return static_cast<std::size_t>(characterClass);
}

bool IsClass(CharacterClass characterClass) {
    const int value = static_cast<int>(characterClass);
    return value >= 0 && value < CharacterClassCount;
}

}  // namespace

// An entry's position is the class value − 1 and its spelling is the stored key itself, so
// reordering or respelling one loses sight of values already saved.
const std::array<std::string, 6> StoredPreferences::UnlockKeys = {
    "IsVikingUnlocked",     "IsSorcerorUnlocked", "IsBishopUnlocked",
    "IsSoothsayerUnlocked", "IsHoodlumUnlocked",  "IsNomadUnlocked"};

const std::array<std::string, CharacterClassCount> StoredPreferences::WinKeys = {
    "WonAsCrusader",   "WonAsViking",  "WonAsSorcerer", "WonAsBishop",
    "WonAsSoothsayer", "WonAsHoodlum", "WonAsNomad",    "WonAsRoyal"};

const std::array<std::string, CharacterClassCount> StoredPreferences::GloryKeys = {
    "CrusaderGlory",   "VikingGlory",  "SorcererGlory", "BishopGlory",
    "SoothsayerGlory", "HoodlumGlory", "NomadGlory",    "RoyalGlory"};

StoredPreferences StoredPreferences::Current() {
    return StoredPreferences(World::Current().GetEngine().Preferences());
}

bool StoredPreferences::IsClassUnlocked(std::size_t unlockIndex) const {
    // The Crusader's 0 − 1 wraps to the largest size_t and the Royal's 7 − 1 is 6, past the last
    // index 5, so both read as false.
    return unlockIndex < UnlockKeys.size() && store_.GetInt(UnlockKeys[unlockIndex], 0) == 1;
}

void StoredPreferences::SetClassUnlocked(std::size_t unlockIndex) {
    if (unlockIndex < UnlockKeys.size()) {
        // Declared before the write so that its scope, up to the closing brace, covers it.
        engine::PreferenceChanges durable(store_, engine::Durability::PowerCut);
        store_.SetInt(UnlockKeys[unlockIndex], 1);
    }
}

void StoredPreferences::SetSavedRun() {
    engine::PreferenceChanges durable(store_, engine::Durability::PowerCut);
    // Copies the id stored at this moment, so the run's id must be set first.
    store_.SetString(SavedRunIdKey, RunId());
}

void StoredPreferences::SetRunRecorded() {
    engine::PreferenceChanges durable(store_, engine::Durability::PowerCut);
    store_.SetString(RecordedRunIdKey, RunId());
}

bool StoredPreferences::IsSavedRunRecorded() const {
    const std::string saved = store_.GetString(SavedRunIdKey);
    // Without the empty check, two absent marks would compare equal and count as a recorded run.
    return !saved.empty() && store_.GetString(RecordedRunIdKey) == saved;
}

bool StoredPreferences::HasWonAs(CharacterClass characterClass) const {
    return IsClass(characterClass) && store_.GetInt(WinKeys[IndexOf(characterClass)], 0) != 0;
}

void StoredPreferences::SetWonAs(CharacterClass characterClass) {
    if (IsClass(characterClass)) {
        engine::PreferenceChanges durable(store_, engine::Durability::PowerCut);
        store_.SetInt(WinKeys[IndexOf(characterClass)], 1);
    }
}

int StoredPreferences::GloryOf(CharacterClass characterClass) const {
    return IsClass(characterClass) ? store_.GetInt(GloryKeys[IndexOf(characterClass)], 0) : 0;
}

void StoredPreferences::SetGloryOf(CharacterClass characterClass, int level) {
    if (IsClass(characterClass)) {
        engine::PreferenceChanges durable(store_, engine::Durability::PowerCut);
        // Replaces whatever is stored, even a higher level.
        store_.SetInt(GloryKeys[IndexOf(characterClass)], level);
    }
}

std::optional<std::string> StoredPreferences::PlayerName() const {
    // Tells a name never stored from one stored as empty text.
    if (!store_.HasKey(PlayerNameKey)) {
        return std::nullopt;
    }
    return store_.GetString(PlayerNameKey);
}

TextSize StoredPreferences::GetTextSize() const {
    return store_.GetInt(TextSizeKey, 0) == static_cast<int>(TextSize::Large) ? TextSize::Large
                                                                              : TextSize::Normal;
}

float StoredPreferences::ScaleOf(TextSize size) {
    return size == TextSize::Large ? LargeTextScale : 1.0f;
}

int StoredPreferences::BattleSpeed() const {
    const int speed = store_.GetInt(BattleSpeedKey, SlowestBattleSpeed);
    return speed >= SlowestBattleSpeed && speed <= FastestBattleSpeed ? speed : SlowestBattleSpeed;
}

void StoredPreferences::SetPendingScores(const std::string& json) {
    if (json.empty()) {
        store_.DeleteKey(PendingScoresKey);
    } else {
        store_.SetString(PendingScoresKey, json);
    }
}

void ApplyStoredTextSize(engine::Engine& engine) {
    // Reads the store of the engine passed in, so no current world is needed.
    engine.SetTextScale(
        StoredPreferences::ScaleOf(StoredPreferences(engine.Preferences()).GetTextSize()));
}

}  // namespace vf
