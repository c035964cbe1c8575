/*
 * Plays a recorded run again in a fresh game and checks that it goes the same way. PlayFrames
 * walks the records in order and hands each to its operator() overload, which steps the engine,
 * applies an input, restarts the floor or compares the replayed game's own recorder with the
 * recorded hashes. An empty string from an overload lets play go on; other text goes to Fail and
 * stops the replay for good. Begin runs once before the first record, and Verdict tells how it
 * came out.
 */
#include "platform/replay/ReplayPlayer.h"

#include <stdlib.h>

#include <limits>
#include <stdexcept>

#include "core/StoredPreferences.h"
#include "core/Version.h"
#include "engine/net/HttpClient.h"
#include "floor/FloorScene.h"
#include "progress/PastRun.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "ui/MainMenuManager.h"

namespace vf::replay {

namespace {

// More game time than any run takes: a replay that claims more is refused before it is played.
constexpr engine::Micros MostGameTime = engine::Micros{24} * 3600 * 1000000;

}  // namespace

// Options reads the member replay_, since the parameter has been moved from by then. This needs
// replay_ declared before session_.
ReplayRun::ReplayRun(Replay replay, const std::filesystem::path& dataDirectory,
                     const AssetFolder& assets)
    : replay_(std::move(replay)), session_(Options(replay_, dataDirectory, assets)) {
    // Recording in memory is still needed: the checkpoint and end checks read the recorder's
    // current replay.
    Recorder().SetWritesFiles(false);
}

ReplayRun::~ReplayRun() = default;

SessionOptions ReplayRun::Options(const Replay& replay, const std::filesystem::path& directory,
                                  const AssetFolder& assets) {
    SessionOptions options;
    options.seed = static_cast<std::int64_t>(replay.header.seed);
    options.dataDirectory = directory;
    options.assetDirectory = assets;
    options.printFrom = engine::LogLevel::Error;
    // A replay is played, not a game: what its run would send (scores, reports) stays here.
    options.http = std::make_unique<engine::OfflineHttpClient>();
    return options;
}

ReplayRecorder& ReplayRun::Recorder() {
    return session_.GetWorld().Instance<ReplayRecorder>();
}

// The position stays in next_ and framesPlayed_ between calls. With a Frames record of 10 and a
// budget of 4, the first call plays 4 and returns; a second call with 20 plays the other 6 and
// goes on with 14.
bool ReplayRun::PlayFrames(std::int64_t frames) {
    if (!error_.empty() || finished_) {
        return error_.empty();
    }
    if (!started_) {
        started_ = true;
        if (auto error = Begin(); !error.empty()) {
            Fail(error);
            return false;
        }
    }
    budget_ = frames;
    while (next_ < replay_.records.size()) {
        const Record& record = replay_.records[next_];
        const bool isFrame =
            std::holds_alternative<Frames>(record) || std::holds_alternative<Step>(record);
        // Only records that take game time wait for budget. Inputs and checks right after the last
        // frame are handled in the same call, and a budget of 0 still starts the run and handles
        // what stands before its first frame.
        if (isFrame && budget_ <= 0) {
            return true;
        }
        if (Ended() && !std::holds_alternative<End>(record)) {
            Fail("the run ended at record " + std::to_string(next_) + ", before its replay did");
            return false;
        }
        if (auto error = std::visit(*this, record); !error.empty()) {
            Fail(error + " (record " + std::to_string(next_) + ")");
            return false;
        }
        // A run of frames may be only partly played within the budget.
        if (const auto* run = std::get_if<Frames>(&record);
            run && framesPlayed_ < run->count && !Ended()) {
            return true;
        }
        framesPlayed_ = 0;
        ++next_;
    }
    // Running out of records is not enough, because Verdict reads Ending() without a check once
    // finished_ is set.
    if (replay_.Ending() == nullptr) {
        Fail("the replay stops before its run ends");
        return false;
    }
    finished_ = true;
    return true;
}

// Before the end only the error is filled in, so a replay that is merely half played gives played
// as false with an empty error.
ReplayVerdict ReplayRun::Verdict() const {
    ReplayVerdict verdict;
    verdict.error = error_;
    if (finished_) {
        verdict.played = true;
        verdict.result = replay_.Ending()->result;
        verdict.hash = replay_.Ending()->hash;
        if (const auto& record = PastRun::MostRecent()) {
            verdict.record = static_cast<const protocol::RunRecord&>(*record);
        }
    }
    return verdict;
}

// The version and length are checked before the device or the floor is touched, so a refused
// replay plays nothing. The device comes before the floor, which then starts with the recorded
// settings in place.
std::string ReplayRun::Begin() {
    // The rules' version: a development build plays the same rules as a release.
    if (replay_.header.version != GameVersion) {
        return "it was recorded by " + replay_.header.version + ", this game is " +
               std::string(GameVersion);
    }
    if (const auto error = TooLong(); !error.empty()) {
        return error;
    }
    SetUpDevice();
    if (!StartFloor(false, replay_.header.clockStart)) {
        return "the run does not start";
    }
    return {};
}

std::string ReplayRun::operator()(const Frames& frames) {
    engine::Engine& engine = session_.GetEngine();
    // Stops as soon as the run ends, even inside the record. PlayFrames then moves on and accepts
    // nothing but an End record.
    for (; framesPlayed_ < frames.count && budget_ > 0 && !Ended(); ++framesPlayed_, --budget_) {
        engine.Step(engine::FixedStep);
    }
    return {};
}

std::string ReplayRun::operator()(const Step& step) {
    session_.GetEngine().Step(step.micros);
    --budget_;
    return {};
}

std::string ReplayRun::operator()(const Input& input) {
    engine::Engine& engine = session_.GetEngine();
    engine::Scene* scene = engine.CurrentScene();
    if (scene == nullptr || scene->Name() != FloorScene::SceneName) {
        return "input reaches no run";
    }
    // The input takes the time the frames before it have reached, so its place among the records
    // is what times it.
    scene->Input().Apply(input.input, engine.Now());
    return {};
}

std::string ReplayRun::operator()(const Checkpoint& checkpoint) {
    ++checkpoints_;
    ReplayRecorder& recorder = Recorder();
    const auto& own = recorder.Current();
    // The count is compared as well as the hash, so an older checkpoint with the same hash does
    // not pass. At the third Checkpoint record the replayed run must have made exactly three.
    if (!own || own->CheckpointCount() != checkpoints_ ||
        recorder.LastCheckpoint() != checkpoint.hash) {
        return "checkpoint " + std::to_string(checkpoints_) + " disagrees";
    }
    return {};
}

std::string ReplayRun::operator()(const Resume& resume) {
    if (!StartFloor(true, resume.clock)) {
        return "the saved run does not continue";
    }
    return {};
}

// This record ends nothing itself: the frames and inputs before it must have brought the replayed
// run to its own ending, with the same hash and result.
std::string ReplayRun::operator()(const End& end) {
    const auto& own = Recorder().Current();
    const End* ending = own ? own->Ending() : nullptr;
    if (ending == nullptr) {
        return "the run does not end where its replay does";
    }
    if (ending->hash != end.hash || !(ending->result == end.result)) {
        return "the run ends otherwise than its replay says";
    }
    return {};
}

std::string ReplayRun::operator()(const StartOverride& start) {
    Recorder().OverrideStart(start);
    return {};
}

// Adds up Frames and Step, the records that take time. The limit comes to 86,400,000,000
// microseconds, and a total of exactly that still passes.
std::string ReplayRun::TooLong() const {
    engine::Micros total = 0;
    for (const Record& record : replay_.records) {
        if (const auto* frames = std::get_if<Frames>(&record)) {
            total += frames->count * engine::FixedStep;
        } else if (const auto* step = std::get_if<Step>(&record)) {
            total += step->micros;
        }
        if (total > MostGameTime) {
            return "it lasts longer than any run";
        }
    }
    return {};
}

void ReplayRun::SetUpDevice() {
    const ReplayHeader& header = replay_.header;
    auto stored = StoredPreferences::Current();
    if (header.rateDialogShown) {
        stored.SetHasShownRateGameDialog();
    }
    for (std::size_t i = 0; i < StoredPreferences::UnlockKeys.size(); ++i) {
        // Bit i stands for entry i of UnlockKeys: a value of 5 (binary 101) unlocks entries 0 and
        // 2. Clear bits change nothing, which relies on the data folder starting empty.
        if ((header.unlockedClasses >> i) & 1u) {
            stored.SetClassUnlocked(i);
        }
    }
    stored.SetBattleSpeed(header.battleSpeed);
    engine::Engine& engine = session_.GetEngine();
    engine.SetScreen({header.screenWidth, header.screenHeight});
    engine.SetTextScale(header.textScale);
}

// Serves both the first start and each Resume record. The run state is filled in before the load,
// and AttemptLoad is set only when a saved run is to continue.
bool ReplayRun::StartFloor(bool continuing, engine::Micros clock) {
    auto& run = GameManager::Run();
    run.characterClass = replay_.header.characterClass;
    run.characterAvatar = replay_.header.avatar;
    run.currentGloryLevel = replay_.header.glory;
    run.isTutorial = false;
    run.AttemptLoad = continuing;
    engine::Engine& engine = session_.GetEngine();
    if (continuing) {
        // As in the game: the floor scene that was left is gone before the menu loads the
        // saved run, so nothing of it is around when the new one starts.
        engine.Scenes().Load(MainMenuManager::SceneName);
        engine.Scenes().FinishPendingLoad();
    }
    // Set after the menu's load and before the floor's, so the floor scene starts at the recorded
    // time.
    engine.SetClock(clock);
    if (!engine.Scenes().Load(FloorScene::SceneName)) {
        return false;
    }
    const auto& own = Recorder().Current();
    // A loaded scene alone does not count: the recorder must also hold a run that has not ended.
    return own && !own->Ending();
}

bool ReplayRun::Ended() {
    const auto& own = Recorder().Current();
    return own && own->Ending() != nullptr;
}

// Keeps the first reason, the one nearest to where the replay went wrong.
void ReplayRun::Fail(const std::string& why) {
    if (error_.empty()) {
        error_ = why;
    }
}

ReplayVerdict PlayReplay(const Replay& replay, const std::filesystem::path& dataDirectory,
                         const AssetFolder& assets) {
    ReplayRun run(replay, dataDirectory, assets);
    // A budget this large does not run out, so one call goes to the end or to the first failure.
    run.PlayFrames(std::numeric_limits<std::int64_t>::max());
    return run.Verdict();
}

ScratchFolder::ScratchFolder() {
    std::error_code failed;
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm, failed) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vellumfall-replay-XXXXXX").string();
    // mkdtemp makes the folder and writes its real name over the X's in pattern, which is the path
    // from then on.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no scratch folder for the replay under " + base.string());
    }
    path_ = pattern;
}

// The error code keeps a failed removal from throwing out of the destructor.
ScratchFolder::~ScratchFolder() {
    std::error_code failed;
    std::filesystem::remove_all(path_, failed);
}

ReplayVerdict PlayReplayBytes(std::span<const std::uint8_t> bytes, const AssetFolder& assets) {
    std::string error;
    const auto replay = DecodeReplay(bytes, &error);
    if (!replay) {
        ReplayVerdict verdict;
        verdict.error = "not a replay: " + error;
        return verdict;
    }
    // PlayReplay destroys its game before it returns, so the folder is removed only after the game
    // is gone.
    ScratchFolder folder;
    return PlayReplay(*replay, folder.Path(), assets);
}

}  // namespace vf::replay
