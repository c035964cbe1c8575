#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "progress/PastRun.h"
#include "ui/PastRunPopup.h"
#include "ui/ScrollingList.h"

namespace vf {

// The history of past runs, newest or best first, with a popup for each run.
class PastRunsManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "History";
    // Entries stand this far apart downwards.
    static constexpr float EntrySpacing = 112;
    // Shown when a stored list could not be read and was set aside.
    static constexpr const char* UnreadableNotice = "Some older runs could not be read.";

    explicit PastRunsManager(engine::Engine& engine);
    void Start() override;

    void SortButtonPressed();
    void BackButtonPressed();
    bool SortedByScore() const { return byScore_; }
    // The height of the scrolling list.
    float ContentHeight() const { return content_->size.y; }

  private:
    void ShowList();
    void AddEntry(const PastRun& run, int index);
    void Press(engine::Entity& button);
    void Unpress(engine::Entity& button);

    engine::Buttons buttons_;
    engine::Entity* content_ = nullptr;
    engine::Entity* sortButton_ = nullptr;
    engine::Entity* backButton_ = nullptr;
    std::unique_ptr<PastRunPopup> popup_;
    std::unique_ptr<ScrollingList> list_;
    std::vector<engine::Entity*> entries_;
    bool byScore_ = false;
};

}  // namespace vf
