#include "ui/online/EnterScoreManager.h"

#include "content/Player.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "online/Config.h"
#include "online/OnlineKeys.h"
#include "online/PlayerName.h"
#include "online/RunInfo.h"
#include "online/ScoreRequests.h"
#include "progress/DailyAttempt.h"
#include "progress/PastRun.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "ui/online/ScoreScreens.h"

namespace vf {

namespace {

// The replay the history keeps of the run that just ended; none (logged) when it was not
// recorded or cannot be read, and the score goes without it.
std::vector<std::uint8_t> FinishedRunReplay(engine::Engine& engine) {
    const auto& record = PastRun::MostRecent();
    if (!record) {
        return {};
    }
    std::string error;
    auto bytes = engine.Files().Read(replay::ReplayRecorder::HistoryName(*record), &error,
                                     MaxSubmittedReplayBytes);
    if (!bytes) {
        engine.GetLog().Info("The score is sent without its replay: " + error);
        return {};
    }
    return std::move(*bytes);
}

}  // namespace

EnterScoreManager::EnterScoreManager(engine::Engine& engine)
    : Scene(engine, SceneName), buttons_(*this) {}

void EnterScoreManager::Start() {
    auto& root = ScreenRoot();
    AddScoreBackdrop(*this);
    const float x = CentreX(*this);
    MakeLabel(root, "Title", "Enter your name", {x, 260}, 40);
    auto& field = MakeButton(root, "NameField", "", {x, 400}, {420, 76});
    field_ = &field;
    field.fill = {40, 30, 26, 255};
    buttons_.Add(field, [] {});
    auto& prefs = GetEngine().Preferences();
    if (prefs.HasKey(online_keys::PlayerName())) {
        typed_ = prefs.GetString(online_keys::PlayerName());
    }
    ShowName();
    buttons_.Add(MakeButton(root, "SubmitButton", "Submit", {x, 560}),
                 [this] { SubmitButtonPressed(); });
    buttons_.Add(MakeButton(root, "SkipButton", "Skip", {x, 680}), [this] { SkipButtonPressed(); });
    CentreOnTallScreen(root, GetEngine().GetScreen());
}

void EnterScoreManager::TextTyped(std::string_view text) {
    // A piece of text is taken whole or not at all: with 62 bytes typed, a 3-byte character is
    // refused rather than cut in half.
    if (leaving_ || typed_.size() + text.size() > MaxNameBytes) {
        return;
    }
    typed_ += text;
    ShowName();
}

void EnterScoreManager::TextReplaced(std::string_view text) {
    if (leaving_) {
        return;
    }
    // Cut at a whole character, as the field takes no more bytes than this.
    std::size_t cut = std::min(text.size(), MaxNameBytes);
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    typed_ = std::string(text.substr(0, cut));
    ShowName();
}

void EnterScoreManager::BackspacePressed() {
    if (leaving_ || typed_.empty()) {
        return;
    }
    // Take back a whole character, not one byte of it.
    std::size_t cut = typed_.size() - 1;
    // UTF-8 continuation bytes have the top bits 10. For "é" (C3 A9) the cut starts at A9, steps
    // back to C3, and both bytes go.
    while (cut > 0 && (static_cast<unsigned char>(typed_[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    typed_.erase(cut);
    ShowName();
}

void EnterScoreManager::ShowName() {
    Find("NameField")->text = typed_;
}

void EnterScoreManager::SubmitButtonPressed() {
    const std::string name = CleanName(typed_);
    if (leaving_ || name.empty()) {
        return;
    }
    Find("SubmitButton")->visible = false;
    // The cleaned name is stored, and Start fills the field with it next time. Skipping writes
    // nothing, so an earlier name survives.
    GetEngine().Preferences().SetString(online_keys::PlayerName(), name);
    SubmitScore(name);
    Leave();
}

void EnterScoreManager::SkipButtonPressed() {
    if (leaving_) {
        return;
    }
    SubmitScore(AnonymousName);
    Find("SkipButton")->visible = false;
    Leave();
}

void EnterScoreManager::SubmitScore(const std::string& name) {
    const Player& player = Player::GetInstance();
    auto& engine = GetEngine();
    ScoreSubmission submission;
    submission.row = {name,
                      player.score,
                      static_cast<int>(player.characterClass),
                      player.characterAvatar,
                      static_cast<int>(GameManager::Run().currentGloryLevel),
                      World::Current().Instance<MostRecentRunSource>().Read()};
    submission.replay = FinishedRunReplay(engine);
    // A daily score is checked against its replay; without one it goes to the ordinary tables
    // only, rather than be refused.
    if (!submission.replay.empty()) {
        submission.daily =
            DailyAttempt::DailyDateOf(StoredPreferences::Current(), Config::GetRunID());
    }
    engine.Routines().Start(engine.ProcessHost(), vf::SubmitScore(std::move(submission)));
}

void EnterScoreManager::Leave() {
    // One press is enough: the other button must not send the score a second time.
    leaving_ = true;
    SwitchSceneSoon(*this, Config::ShowFeedbackSurvey() ? "BetaFeedback" : "NewMenu");
}

}  // namespace vf
