#include "platform/replay/ReplayPlayer.h"

#include <stdlib.h>

#include <stdexcept>

#include "core/StoredPreferences.h"
#include "core/Version.h"
#include "core/World.h"
#include "engine/net/HttpClient.h"
#include "floor/FloorScene.h"
#include "platform/session/GameSession.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "ui/MainMenuManager.h"

namespace vf::replay {

namespace {

// More game time than any run takes: a replay that claims more is refused before it is played.
constexpr engine::Micros MostGameTime = engine::Micros{24} * 3600 * 1000000;

class Player {
  public:
    Player(const Replay& replay, const std::filesystem::path& dataDirectory,
           const AssetFolder& assets)
        : replay_(replay),
          session_(Options(replay, dataDirectory, assets)),
          engine_(session_.GetEngine()),
          recorder_(World::Current().Instance<ReplayRecorder>()) {
        recorder_.SetWritesFiles(false);
    }

    ReplayVerdict Play() {
        // The rules' version: a development build plays the same rules as a release.
        if (replay_.header.version != GameVersion) {
            return Fail("it was recorded by " + replay_.header.version + ", this game is " +
                        std::string(GameVersion));
        }
        if (const auto error = TooLong(); !error.empty()) {
            return Fail(error);
        }
        SetUpDevice();
        if (!StartFloor(false, replay_.header.clockStart)) {
            return Fail("the run does not start");
        }
        for (std::size_t i = 0; i < replay_.records.size(); ++i) {
            if (Ended() && !std::holds_alternative<End>(replay_.records[i])) {
                return Fail("the run ended at record " + std::to_string(i) +
                            ", before its replay did");
            }
            if (auto error = std::visit(*this, replay_.records[i]); !error.empty()) {
                return Fail(error + " (record " + std::to_string(i) + ")");
            }
        }
        const End* ending = replay_.Ending();
        if (ending == nullptr) {
            return Fail("the replay stops before its run ends");
        }
        ReplayVerdict verdict;
        verdict.played = true;
        verdict.result = ending->result;
        verdict.hash = ending->hash;
        return verdict;
    }

    std::string operator()(const Frames& frames) {
        for (std::int64_t i = 0; i < frames.count && !Ended(); ++i) {
            engine_.Step(engine::FixedStep);
        }
        return {};
    }
    std::string operator()(const Step& step) {
        engine_.Step(step.micros);
        return {};
    }
    std::string operator()(const Input& input) {
        engine::Scene* scene = engine_.CurrentScene();
        if (scene == nullptr || scene->Name() != FloorScene::SceneName) {
            return "input reaches no run";
        }
        scene->Input().Apply(input.input, engine_.Now());
        return {};
    }
    std::string operator()(const Checkpoint& checkpoint) {
        ++checkpoints_;
        const auto& own = recorder_.Current();
        if (!own || own->CheckpointCount() != checkpoints_ ||
            recorder_.LastCheckpoint() != checkpoint.hash) {
            return "checkpoint " + std::to_string(checkpoints_) + " disagrees";
        }
        return {};
    }
    std::string operator()(const Resume& resume) {
        if (!StartFloor(true, resume.clock)) {
            return "the saved run does not continue";
        }
        return {};
    }
    std::string operator()(const End& end) {
        const auto& own = recorder_.Current();
        const End* ending = own ? own->Ending() : nullptr;
        if (ending == nullptr) {
            return "the run does not end where its replay does";
        }
        if (ending->hash != end.hash || !(ending->result == end.result)) {
            return "the run ends otherwise than its replay says";
        }
        return {};
    }

  private:
    static SessionOptions Options(const Replay& replay, const std::filesystem::path& dataDirectory,
                                  const AssetFolder& assets) {
        SessionOptions options;
        options.seed = static_cast<std::int64_t>(replay.header.seed);
        options.dataDirectory = dataDirectory;
        options.assetDirectory = assets;
        // A replay is played, not a game: what its run would send (scores, reports) stays
        // here, as the bot's runs, which make most replays, send nothing either.
        options.http = std::make_unique<engine::OfflineHttpClient>();
        options.printFrom = engine::LogLevel::Error;
        return options;
    }

    std::string TooLong() const {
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

    void SetUpDevice() {
        const ReplayHeader& header = replay_.header;
        auto stored = StoredPreferences::Current();
        if (header.rateDialogShown) {
            stored.SetHasShownRateGameDialog();
        }
        for (std::size_t i = 0; i < StoredPreferences::UnlockKeys.size(); ++i) {
            if ((header.unlockedClasses >> i) & 1u) {
                stored.SetClassUnlocked(i);
            }
        }
        stored.SetBattleSpeed(header.battleSpeed);
        engine_.SetScreen({header.screenWidth, header.screenHeight});
        engine_.SetTextScale(header.textScale);
    }

    bool StartFloor(bool continuing, engine::Micros clock) {
        auto& run = GameManager::Run();
        run.characterClass = replay_.header.characterClass;
        run.characterAvatar = replay_.header.avatar;
        run.currentGloryLevel = replay_.header.glory;
        run.isTutorial = false;
        run.AttemptLoad = continuing;
        if (continuing) {
            // As in the game: the floor scene that was left is gone before the menu loads the
            // saved run, so nothing of it is around when the new one starts.
            engine_.Scenes().Load(MainMenuManager::SceneName);
            engine_.Scenes().FinishPendingLoad();
        }
        engine_.SetClock(clock);
        if (!engine_.Scenes().Load(FloorScene::SceneName)) {
            return false;
        }
        const auto& own = recorder_.Current();
        return own && !own->Ending();
    }

    bool Ended() const {
        const auto& own = recorder_.Current();
        return own && own->Ending() != nullptr;
    }

    ReplayVerdict Fail(const std::string& why) const {
        ReplayVerdict verdict;
        verdict.error = why;
        return verdict;
    }

    const Replay& replay_;
    GameSession session_;
    engine::Engine& engine_;
    ReplayRecorder& recorder_;
    std::size_t checkpoints_ = 0;
};

}  // namespace

ReplayVerdict PlayReplay(const Replay& replay, const std::filesystem::path& dataDirectory,
                         const AssetFolder& assets) {
    Player player(replay, dataDirectory, assets);
    return player.Play();
}

}  // namespace vf::replay

namespace vf::replay {

namespace {

// A folder that exists while it lives.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code failed;
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm, failed)
                              ? shm
                              : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vellumfall-replay-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no scratch folder for the replay under " + base.string());
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code failed;
        std::filesystem::remove_all(path_, failed);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

ReplayVerdict PlayReplayBytes(std::span<const std::uint8_t> bytes, const AssetFolder& assets) {
    std::string error;
    const auto replay = DecodeReplay(bytes, &error);
    if (!replay) {
        ReplayVerdict verdict;
        verdict.error = "not a replay: " + error;
        return verdict;
    }
    ScratchFolder folder;
    return PlayReplay(*replay, folder.Path(), assets);
}

}  // namespace vf::replay
