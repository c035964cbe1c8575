#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "online/ScoreRecords.h"
#include "ui/PastRunPopup.h"
#include "ui/ScrollingList.h"

namespace vf {

// The high-score screen: a class screen with a button per class (and one for all, one for
// today's daily run), and a scores screen with the fetched table, scrolled by dragging, each
// entry saying whether the server verified its run and opening its run's popup.
class ScoreboardManagerV2 final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "HighScoresV2";
    // The class value that stands for every class.
    static constexpr int AllClasses = -1;
    // The vertical distance between two entries.
    static constexpr float EntrySpacing = 90;
    // What an entry says of its run, and what the scores screen says those words mean.
    static constexpr const char* VerifiedText = "verified";
    static constexpr const char* UnverifiedText = "unverified";
    static constexpr const char* VerifiedLegend = "Verified: replayed by the server.";
    static constexpr const char* NoDailyScoresText =
        "Nobody has sent a score in today's daily run yet. Be the first!";

    explicit ScoreboardManagerV2(engine::Engine& engine);
    void Start() override;
    void Update() override;

    // Fetches the table of one class (-1: all) and shows the scores screen meanwhile.
    void CharacterClassClicked(int characterClass);
    // Fetches the table of today's (UTC) daily run.
    void DailyTableClicked();
    // After a moment: back to the class screen, or to the main menu from there.
    void BackButtonTapped();

    // The list's scrollable height: 100 and one spacing per entry.
    float ContentHeight() const { return contentHeight_; }
    const ScrollingList& List() const { return *list_; }

    // The no-scores text of a class value.
    static std::string NoScoresText(int characterClass);

  private:
    bool ListTakesInput();
    void OpenTable(const std::string& title, engine::Routine fetch);
    void Show(const std::string& noScoresText, const std::optional<ScoreDataV2>& data);
    void AddEntry(int index, const ScoreDataRowV2& row);
    void ClearEntries();
    engine::Routine Back();

    engine::Buttons buttons_;
    std::optional<engine::RoutineId> fetch_;
    std::vector<engine::Entity*> entries_;
    std::unique_ptr<ScrollingList> list_;
    // The same run popup as the history's.
    std::unique_ptr<PastRunPopup> popup_;
    float contentHeight_ = 100;
};

}  // namespace vf
