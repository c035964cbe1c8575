#pragma once
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"

namespace vf {

// The score entry screen after a run: a name field (typed on either keyboard), submit and skip.
// The score goes out on its own; the screen moves on without waiting for the answer.
class EnterScoreManager final : public engine::Scene {
  public:
    static constexpr const char* SceneName = "EnterScore";
    // Longest name the field takes, in bytes.
    static constexpr std::size_t MaxNameBytes = 64;

    explicit EnterScoreManager(engine::Engine& engine);
    void Start() override;
    void TextTyped(std::string_view text) override;
    void BackspacePressed() override;
    bool WantsText() const override { return !leaving_; }
    const engine::Entity* TextField() const override { return field_; }
    void TextReplaced(std::string_view text) override;

    // Submits the cleaned name; a name with nothing left keeps the screen open.
    void SubmitButtonPressed();
    // Submits "(anon)", whatever name is stored.
    void SkipButtonPressed();
    // Sends the run's score under this name (a routine that outlives the screen).
    void SubmitScore(const std::string& name);

    const std::string& TypedName() const { return typed_; }

  private:
    void Leave();
    void ShowName();

    engine::Buttons buttons_;
    std::string typed_;
    engine::Entity* field_ = nullptr;
    bool leaving_ = false;
};

}  // namespace vf
