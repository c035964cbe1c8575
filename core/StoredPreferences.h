#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/CharacterClass.h"
#include "engine/Engine.h"
#include "engine/store/core/PreferenceStore.h"

namespace vf {

// How large the game's texts are drawn.
enum class TextSize { Normal = 0, Large = 1 };

// Every value the game keeps in the device's preference store, each under its own key and with
// the value it has while absent. Nothing else in the game spells a key.
class StoredPreferences {
  public:
    explicit StoredPreferences(engine::PreferenceStore& store) : store_(store) {}
    // Over the current world's store.
    static StoredPreferences Current();

    // Unlock keys of Viking to Nomad (index = class value − 1).
    static const std::array<std::string, 6> UnlockKeys;
    // Win and glory keys of every class (index = class value).
    static const std::array<std::string, CharacterClassCount> WinKeys;
    static const std::array<std::string, CharacterClassCount> GloryKeys;
    inline static const std::string PastRunListKey = "pastRunList";
    inline static const std::string PastRunsByScoreKey = "pastRunsByScore";
    inline static const std::string DeviceIdKey = "DeviceID";
    inline static const std::string RunIdKey = "RunID";
    inline static const std::string SavedRunIdKey = "SavedRunID";
    inline static const std::string RecordedRunIdKey = "RecordedRunID";
    inline static const std::string PlayerNameKey = "playername";
    inline static const std::string SoundMutedKey = "isMuted";
    inline static const std::string MusicMutedKey = "isMusicMuted";
    inline static const std::string RateDialogShownKey = "HasShownRateGameDialog";
    inline static const std::string PlayedTutorialKey = "hasPlayedTutorial";
    inline static const std::string TextSizeKey = "textSize";
    inline static const std::string BattleSpeedKey = "battleSpeed";
    // The UTC date (YYYYMMDD) of the last daily run begun on this device, and that run's
    // identifier: the day's one scored attempt is spent as the run begins.
    inline static const std::string DailyDateKey = "dailyDate";
    inline static const std::string DailyRunIdKey = "dailyRunID";
    // Scores that could not be sent yet, as JSON.
    inline static const std::string PendingScoresKey = "pendingScores";
    // The battle speeds the settings offer: how many times faster than the normal pace the
    // battle's waits run.
    static constexpr int SlowestBattleSpeed = 1;
    static constexpr int FastestBattleSpeed = 3;
    // The cards and monsters the player has met, one name a line.
    inline static const std::string AlmanacCardsKey = "almanacCards";
    inline static const std::string AlmanacMonstersKey = "almanacMonsters";

    // unlockIndex: class value − 1, Viking to Nomad.
    bool IsClassUnlocked(std::size_t unlockIndex) const;
    void SetClassUnlocked(std::size_t unlockIndex);
    bool HasWonAs(CharacterClass characterClass) const;
    void SetWonAs(CharacterClass characterClass);
    // The stored glory level of the class, 0 when none was stored.
    int GloryOf(CharacterClass characterClass) const;
    void SetGloryOf(CharacterClass characterClass, int level);

    std::string PastRunList() const { return store_.GetString(PastRunListKey); }
    void SetPastRunList(const std::string& xml) { store_.SetString(PastRunListKey, xml); }
    std::string PastRunsByScore() const { return store_.GetString(PastRunsByScoreKey); }
    void SetPastRunsByScore(const std::string& xml) { store_.SetString(PastRunsByScoreKey, xml); }

    // Empty until the score client makes one.
    std::string DeviceId() const { return store_.GetString(DeviceIdKey); }
    void SetDeviceId(const std::string& id) { store_.SetString(DeviceIdKey, id); }
    std::string RunId() const { return store_.GetString(RunIdKey); }
    void SetRunId(const std::string& id) { store_.SetString(RunIdKey, id); }
    // The run whose save is on disk, marked before each save is written, and the run whose end
    // went into the history, marked in the history's own transaction. When they are the same,
    // the save on disk is of a run that has ended (the game was stopped between recording its
    // end and removing its save): it is not continued, so the run is never recorded twice.
    // Both, the unlocks, wins and glory levels are synced to disk: a power cut never undoes
    // an ended run or the mark that tells its save from an older run's.
    void SetSavedRun();
    void SetRunRecorded();
    bool IsSavedRunRecorded() const;
    // None until a score was submitted with a name.
    std::optional<std::string> PlayerName() const;
    void SetPlayerName(const std::string& name) { store_.SetString(PlayerNameKey, name); }

    bool IsSoundMuted() const { return store_.GetInt(SoundMutedKey, 0) == 1; }
    void SetSoundMuted(bool muted) { store_.SetInt(SoundMutedKey, muted ? 1 : 0); }
    bool IsMusicMuted() const { return store_.GetInt(MusicMutedKey, 0) == 1; }
    void SetMusicMuted(bool muted) { store_.SetInt(MusicMutedKey, muted ? 1 : 0); }

    bool HasShownRateGameDialog() const { return store_.GetInt(RateDialogShownKey, 0) == 1; }
    void SetHasShownRateGameDialog() { store_.SetInt(RateDialogShownKey, 1); }
    // Written when the tutorial is left through the settings; the game never reads it back.
    bool HasPlayedTutorial() const { return store_.GetString(PlayedTutorialKey) == "true"; }
    void SetHasPlayedTutorial() { store_.SetString(PlayedTutorialKey, "true"); }

    // Normal for anything but a stored Large.
    TextSize GetTextSize() const;
    void SetTextSize(TextSize size) { store_.SetInt(TextSizeKey, static_cast<int>(size)); }
    // The factor every text is drawn larger by at this size.
    static float ScaleOf(TextSize size);

    // 1, 2 or 3; anything else stored reads as the normal speed 1.
    int BattleSpeed() const;
    void SetBattleSpeed(int speed) { store_.SetInt(BattleSpeedKey, speed); }

    // 0 until a daily run was begun.
    int DailyDatePlayed() const { return store_.GetInt(DailyDateKey, 0); }
    void SetDailyDatePlayed(int date) { store_.SetInt(DailyDateKey, date); }
    std::string DailyRunId() const { return store_.GetString(DailyRunIdKey); }
    void SetDailyRunId(const std::string& id) { store_.SetString(DailyRunIdKey, id); }

    std::string PendingScores() const { return store_.GetString(PendingScoresKey); }
    // An empty list removes the key.
    void SetPendingScores(const std::string& json);

  private:
    engine::PreferenceStore& store_;
};

// Draws every text at the size stored in the engine's preferences.
void ApplyStoredTextSize(engine::Engine& engine);

}  // namespace vf
