/*
 * Shows a replay on screen under a bar of controls. Start decodes the bytes and builds a ReplayRun
 * in a scratch folder; the caller then reports due frames to PlayFrames, which scales them by the
 * speed and passes them on. The buttons only change the speed, pause and stop flags, and
 * ShowStatus writes the state back into the bar's texts. Stopping merely sets a flag, so the owner
 * has to look at Stopped() and let the watch go.
 */
#include "platform/replay/ReplayWatch.h"

#include "core/CharacterClass.h"
#include "replay/ReplayCodec.h"
#include "ui/Widgets.h"

namespace vf::replay {

namespace {

// The speed button's text spells this number out, so the two change together.
constexpr int FastSpeed = 4;
// The bar along the bottom edge; its buttons are large enough for a finger on any phone.
constexpr float BarHeight = 150;
constexpr engine::Vec2 ButtonSize{160, 76};

}  // namespace

std::unique_ptr<ReplayWatch> ReplayWatch::Start(std::span<const std::uint8_t> bytes,
                                                std::string* error) {
    auto replay = DecodeReplay(bytes, error);
    if (!replay) {
        return nullptr;
    }
    std::unique_ptr<ReplayWatch> watch(new ReplayWatch(std::move(*replay)));
    // The run's start shows at once, before the first frame.
    watch->PlayFrames(0);
    return watch;
}

// folder_ is declared before run_, so the folder exists when the run needs its path, and it is
// removed last.
ReplayWatch::ReplayWatch(Replay replay)
    : run_(std::make_unique<ReplayRun>(std::move(replay), folder_.Path())) {
    BuildControls();
}

ReplayWatch::~ReplayWatch() {
    // The bar lives on the replayed game's engine, which goes with the run.
    buttons_.reset();
    // Goes after buttons_, which was built on this scene.
    controls_.reset();
    run_.reset();
}

void ReplayWatch::BuildControls() {
    engine::Engine& engine = GetEngine();
    controls_ = std::make_unique<engine::Scene>(engine, ControlsName);
    buttons_ = std::make_unique<engine::Buttons>(*controls_);
    const auto& screen = run_->Header();
    const float width = static_cast<float>(screen.screenWidth);
    const float height = static_cast<float>(screen.screenHeight);
    auto& root = controls_->ScreenRoot();
    auto& bar =
        MakePanel(root, "WatchBar", {width / 2, height - BarHeight / 2}, {width, BarHeight});
    bar.drawOrder = 40;
    auto& status = MakeLabel(bar, "WatchStatus", "", {0, -46}, 20);
    status.textStyle.wrapWidth = width - 40;
    status.drawOrder = 41;
    const float buttonsY = 24;
    // Four equal gaps around three buttons, with x measured from the bar's centre. A width of 600
    // leaves gaps of 30 and puts the buttons at -190, 0 and 190.
    const float gap = (width - 3 * ButtonSize.x) / 4;
    const auto add = [&](const char* name, float column, void (ReplayWatch::*press)()) {
        const float x = -width / 2 + gap + ButtonSize.x / 2 + column * (ButtonSize.x + gap);
        auto& button = MakeButton(bar, name, "", {x, buttonsY}, ButtonSize);
        button.textStyle.size = 28;
        button.textStyle.fitWidth = ButtonSize.x - 16;
        button.drawOrder = 42;
        buttons_->Add(button, [this, press] { (this->*press)(); });
    };
    add("WatchSpeedButton", 0, &ReplayWatch::ToggleSpeed);
    add("WatchPauseButton", 1, &ReplayWatch::TogglePause);
    add("WatchStopButton", 2, &ReplayWatch::Stop);
    controls_->Find("WatchStopButton")->text = "Stop";
    ShowStatus();
}

// Five due frames at 4x become a budget of 20. The status is refreshed even when nothing plays,
// since a call may also have failed or finished the run.
void ReplayWatch::PlayFrames(int due) {
    if (!paused_ && !stopped_) {
        run_->PlayFrames(static_cast<std::int64_t>(due) * speed_);
    }
    ShowStatus();
}

void ReplayWatch::ToggleSpeed() {
    speed_ = speed_ == 1 ? FastSpeed : 1;
    ShowStatus();
}

void ReplayWatch::TogglePause() {
    paused_ = !paused_;
    ShowStatus();
}

void ReplayWatch::ShowStatus() {
    const ReplayHeader& header = run_->Header();
    std::string status = "Watching a " + ClassName(header.characterClass) + " run";
    // An error wins over the end, and both win over the pause.
    if (!run_->Error().empty()) {
        status = "The replay cannot go on: " + run_->Error();
    } else if (run_->Finished()) {
        status = "The run ends here.";
    } else if (paused_) {
        status += " (paused)";
    }
    controls_->Find("WatchStatus")->text = status;
    controls_->Find("WatchSpeedButton")->text = speed_ == 1 ? "Speed 1x" : "Speed 4x";
    controls_->Find("WatchPauseButton")->text = paused_ ? "Resume" : "Pause";
}

}  // namespace vf::replay
