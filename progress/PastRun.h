#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/RunRecord.h"

namespace vf {

// The summary of a finished run: outcome, class, how far it got, its deck and altars, a death line
// and the final score. Kept in two stored lists (newest first, best first) for the history and
// the high scores. Its fields, in the order of the XML form, are the record the score server
// receives.
class PastRun : public protocol::RunRecord {
  public:
    // Most runs each list keeps.
    static constexpr std::size_t MaxPastRuns = 100;
    // Preference keys of the list newest first and of the list best first.
    static constexpr const char* ByDateKey = "pastRunList";
    static constexpr const char* ByScoreKey = "pastRunsByScore";
    // The death line's words.
    static const std::array<std::string, 5> deathWords;
    static const std::array<std::string, 5> deathAdjectives;
    // A won run's death line.
    static constexpr const char* SurvivedText = "Survived the dungeon";

    // The run was won on the floor of this index: fills the record from the current run.
    void DidWin(std::int32_t floorIndex);
    // The run was lost on the floor of this index: fills the record and draws its death line.
    void DidLose(std::int32_t floorIndex);
    // Adds the record to both stored lists and makes it the most recent run.
    void Save() const;

    // The record saved last in this process, if any.
    static const std::optional<PastRun>& MostRecent();

    // The stored lists; empty when nothing is stored (or the stored text was unreadable).
    static std::vector<PastRun> LoadAllByDate();
    static std::vector<PastRun> LoadAllByScore();
    // Whether an unreadable stored list was set aside during this process.
    static bool OlderRunsUnreadable();

    // The XML form of one record or of a list.
    static std::string SerializeToString(const PastRun& run);
    static std::string SerializeToString(const std::vector<PastRun>& runs);
    // A list from its XML form; nothing when the text is not such a list.
    static std::optional<std::vector<PastRun>> DeserializeFromString(const std::string& text);
    // One record from its XML form; nothing when the text is not a record.
    static std::optional<PastRun> DeserializeSingleRunFromString(const std::string& text);

    // At most the first MaxPastRuns records.
    static std::vector<PastRun> trimToMaxEntries(std::vector<PastRun> runs);
    // Best score first; equal scores keep their order.
    static void SortByScore(std::vector<PastRun>& runs);

    // The deck and altar summaries of the record.
    static std::string DeckSummary(std::vector<std::string> cardNames);
    static std::string AltarSummary(const std::vector<std::string>& altarNames);
    // The score of a run from its numbers, as the server scores it too.
    static std::int32_t Score(std::int32_t gold, std::int32_t floor, std::int32_t encounters,
                              bool won, std::int32_t gloryLevel);

    // The whole end of a won run for the floor controller, on the last floor's index: the player
    // marked as the winner, the record filled and saved. Returns the record.
    static PastRun RecordWonRun(std::int32_t floorIndex);
    // The end of a run lost on the floor of this index, for the battle controller.
    static PastRun RecordLostRun(std::int32_t floorIndex);

    bool operator==(const PastRun&) const = default;

  private:
    void SetData(std::int32_t floorIndex);
};

}  // namespace vf
