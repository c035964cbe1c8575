#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "online/ScoreRecords.h"
#include "ui/PastRunPopup.h"

namespace vf {

// The high-score screen: a class screen with a button per class (and one for all), and a
// scores screen with the fetched table, each entry opening its run's popup.
class ScoreboardManagerV2 final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "HighScoresV2";
    // The class value that stands for every class.
    static constexpr int AllClasses = -1;
    // The vertical distance between two entries.
    static constexpr float EntrySpacing = 90;

    explicit ScoreboardManagerV2(engine::Engine& engine);
    void Start() override;

    // Fetches the table of one class (-1: all) and shows the scores screen meanwhile.
    void CharacterClassClicked(int characterClass);
    // After a moment: back to the class screen, or to the main menu from there.
    void BackButtonTapped();

    // The list's scrollable height: 100 and one spacing per entry.
    float ContentHeight() const { return contentHeight_; }

    // The no-scores text of a class value.
    static std::string NoScoresText(int characterClass);

  private:
    void Show(int characterClass, const std::optional<ScoreDataV2>& data);
    void AddEntry(int index, const ScoreDataRowV2& row);
    void ClearEntries();
    engine::Routine Back();

    engine::Buttons buttons_;
    std::optional<engine::RoutineId> fetch_;
    std::vector<engine::Entity*> entries_;
    // The same run popup as the history's.
    std::unique_ptr<PastRunPopup> popup_;
    float contentHeight_ = 100;
};

}  // namespace vf
