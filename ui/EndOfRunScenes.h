#pragma once
#include <array>
#include <memory>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "ui/HelmetsController.h"

namespace vf {

// The results screen after every run: how far the run got and its score.
class YouDiedSceneManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "YouDied";
    // The score's factor at each glory level, as shown on the glory line.
    static constexpr std::array<int, 4> gloryMultipliers = {1, 2, 3, 5};

    explicit YouDiedSceneManager(engine::Engine& engine);
    void Start() override;
    // On to the main menu (the score entry comes with the online scores).
    void ProceedButtonClicked();

  private:
    engine::Buttons buttons_;
};

// The victory screen: records the win for the class and announces a new glory level.
class YouWonSceneManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "YouWon";
    static constexpr const char* finalFinalBossText =
        "Congratulations.\n\nYou persevered, and you achieved glory beyond a card-peasant's "
        "wildest dreams.\n\nYou have become the\nCARD CONQUEROR.";
    static constexpr const char* victoryText =
        "Victory!\n\nThe dungeon's last guardian has fallen, and the way out lies open.";

    explicit YouWonSceneManager(engine::Engine& engine);
    void Start() override;
    void ProceedButtonClicked();

  private:
    engine::Buttons buttons_;
    std::unique_ptr<HelmetsController> helmets_;
};

// The credits, rolling up the screen after a victory.
class EndCreditsManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "EndCredits";
    // The block rises by this much (units) every RollSeconds, after a StartDelay.
    static constexpr float RollStep = 0.02f;
    static constexpr double RollSeconds = 0.03;
    static constexpr double StartDelay = 1.0;

    explicit EndCreditsManager(engine::Engine& engine);
    void Start() override;
    void ProceedButtonClicked();
    // How far (units) the block has risen; it stops at its own height.
    float Risen() const { return risen_; }
    float BlockHeight() const;

  private:
    engine::Routine Roll();

    engine::Buttons buttons_;
    engine::Entity* creditsText = nullptr;
    float risen_ = 0;
};

}  // namespace vf
