#pragma once
#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "online/ScoreRecords.h"

namespace vf {

// The older high-score screen: one list of every class, names and scores in two columns.
class ScoreboardManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "HighScores";

    explicit ScoreboardManager(engine::Engine& engine);
    void Start() override;
    // Back to the main menu after a moment.
    void BackButtonTapped();

  private:
    void Show(const std::optional<ScoreData>& data);

    engine::Buttons buttons_;
};

}  // namespace vf
