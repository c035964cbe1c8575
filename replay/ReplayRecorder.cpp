/*
 * Collects a run as a growing list of records in replay_ and keeps in saved_ the copy a continued
 * run goes on from. BeginRun or ResumeRun fills replay_ and then attaches, since the observers
 * append to it unchecked. Checkpoint adds the save's hash, copies the list and writes the file;
 * ResumeRun accepts a stored list only if it ends on the matching hash. Finish adds the end
 * record, detaches and files the result under a name made from the run's record.
 */
#include "replay/ReplayRecorder.h"

#include <filesystem>
#include <set>

#include "combat/CardTracker.h"
#include "content/Creatures.h"
#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "core/StoredPreferences.h"
#include "core/Version.h"
#include "core/World.h"
#include "engine/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/random/SeedMixing.h"
#include "engine/scene/Scene.h"
#include "progress/PastRun.h"
#include "protocol/DailyRun.h"
#include "replay/ReplayCodec.h"
#include "run/GameManager.h"

namespace vf::replay {
namespace {

// The rules' generators of a run start over from the run's seed when it begins or continues, so
// nothing played before (menus, the tutorial, an earlier run) reaches its draws. The bestiary
// goes too: building it shuffles every kind's bag from the shuffle bags' generator.
void ReseedRun(engine::Engine& engine, std::uint64_t seed, std::uint64_t resumes) {
    engine.SetRunSeed(seed);
    // A new run passes 0 and skips this. A continued one mixes in its count, so a second
    // continuation is seeded with 2 and not with 1 again, while the same seed and count give the
    // same start.
    if (resumes > 0) {
        engine.GlobalRandom().Seed(engine::MixSeed(seed, "resume", resumes));
    }
    World::Current().Reset<Creatures>();
    DefaultActionManager::ResetRandom();
    // Its counts are not saved: a continued run starts them afresh, in the same process or not.
    CardTracker::ResetInstance();
}

// Fills from the right, lowest four bits first, so the text has 16 digits with leading zeros: 0x2f
// gives fourteen zeros, then 2f.
std::string Hex(std::uint64_t value) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = Digits[value & 15];
    }
    return text;
}

}  // namespace

void ReplayRecorder::BeginRun(engine::Engine& engine, engine::Scene& floor, int dailyDate) {
    const auto& fixed = engine.RunSeed();
    // A seed equal to chosenSeed_ was picked here for an earlier run and is replaced; any other
    // counts as the session's and is used again. That is why a session's seed is not stored in
    // chosenSeed_ below.
    const bool sessionSeed = fixed && fixed != chosenSeed_;
    const auto daily = protocol::DailyDateFromNumber(dailyDate);
    // A daily run is everyone's run of the date, whatever the session fixed.
    const std::uint64_t seed =
        daily ? protocol::DailyRunFor(*daily).seed
        : sessionSeed
            ? *fixed
            : engine::MixSeed(static_cast<std::uint64_t>(engine.Time().NowMillis()), "run");
    if (daily || !sessionSeed) {
        chosenSeed_ = seed;
    }
    resumes_ = 0;
    ReseedRun(engine, seed, resumes_);

    const auto& run = GameManager::Run();
    const auto stored = StoredPreferences::Current();
    Replay replay;
    ReplayHeader& header = replay.header;
    header.version = std::string(GameVersion);
    header.seed = seed;
    header.characterClass = run.characterClass;
    header.avatar = run.characterAvatar;
    header.glory = run.currentGloryLevel;
    header.clockStart = engine.GetClock().NowMicros();
    header.screenWidth = engine.GetScreen().width;
    header.screenHeight = engine.GetScreen().height;
    header.textScale = engine.TextScale();
    header.rateDialogShown = stored.HasShownRateGameDialog();
    // One bit per unlock key: classes 0 and 2 unlocked give 1 | 4 = 5. The cast keeps eight bits,
    // so an index above 7 would be lost.
    for (std::size_t i = 0; i < StoredPreferences::UnlockKeys.size(); ++i) {
        if (stored.IsClassUnlocked(i)) {
            header.unlockedClasses = static_cast<std::uint8_t>(header.unlockedClasses | (1u << i));
        }
    }
    header.battleSpeed = static_cast<std::uint8_t>(stored.BattleSpeed());
    header.dailyDate = dailyDate;
    replay_ = std::move(replay);
    saved_.reset();
    lastCheckpoint_.reset();
    if (writesFiles_) {
        // Until the first checkpoint this run has no file, and ResumeRun must not find an earlier
        // run's.
        engine.Files().Delete(FileName);
    }
    Attach(engine, floor);
}

bool ReplayRecorder::ResumeRun(engine::Engine& engine, engine::Scene& floor,
                               std::uint64_t savedHash) {
    std::optional<Replay> found;
    std::string why = "there is none";
    if (writesFiles_) {
        std::string error;
        if (const auto bytes = engine.Files().Read(FileName, &error)) {
            found = DecodeReplay(*bytes, &why);
        }
    } else {
        found = saved_;
    }
    const replay::Checkpoint* last = nullptr;
    if (found && !found->records.empty()) {
        last = std::get_if<replay::Checkpoint>(&found->records.back());
    }
    // Frames or input after the last checkpoint, or a checkpoint with another hash, would mean the
    // recording stands at a different point than the save.
    if (!found || last == nullptr || last->hash != savedHash) {
        if (found) {
            why = "it does not end where the save does";
        }
        engine.GetLog().Warning("The saved run's replay cannot go on (" + why +
                                "); this run is not recorded.");
        Forget();
        return false;
    }
    resumes_ = 0;
    // Counts the continuations already recorded, then adds this one: a replay holding two Resume
    // records goes on with resumes_ at 3.
    for (const Record& record : found->records) {
        resumes_ += std::holds_alternative<Resume>(record) ? 1 : 0;
    }
    ++resumes_;
    ReseedRun(engine, found->header.seed, resumes_);
    // Before the record is added, which may move the one last points at.
    lastCheckpoint_ = last->hash;
    found->records.emplace_back(Resume{engine.GetClock().NowMicros()});
    replay_ = std::move(found);
    saved_ = replay_;
    Attach(engine, floor);
    return true;
}

// Both callbacks hold this recorder's address, so it must neither move nor go while attached.
void ReplayRecorder::Attach(engine::Engine& engine, engine::Scene& floor) {
    engine_ = &engine;
    gestures_ = &floor.Input();
    engine.SetStepObserver([this](engine::Micros micros) { replay_->AddFrame(micros); });
    gestures_->SetObserver(
        [this](const engine::PointerInput& input) { replay_->records.emplace_back(Input{input}); });
}

// Clears the observer inside the floor scene's gestures, so it has to run while that scene still
// exists. A second call finds both pointers null and does nothing.
void ReplayRecorder::Detach() {
    if (engine_ != nullptr) {
        engine_->SetStepObserver(nullptr);
        engine_ = nullptr;
    }
    if (gestures_ != nullptr) {
        gestures_->SetObserver(nullptr);
        gestures_ = nullptr;
    }
}

void ReplayRecorder::DetachFrom(engine::Scene& floor) {
    if (gestures_ == &floor.Input()) {
        Detach();
    }
}

void ReplayRecorder::Forget() {
    Detach();
    replay_.reset();
    saved_.reset();
    lastCheckpoint_.reset();
}

void ReplayRecorder::OverrideStart(const StartOverride& start) {
    Player& player = Player::GetInstance();
    if (start.deck) {
        player.deck.ResetHand(*start.deck);
    }
    if (start.gold) {
        player.gold = *start.gold;
    }
    if (replay_ && engine_ != nullptr) {
        replay_->records.emplace_back(start);
    }
}

void ReplayRecorder::Checkpoint(std::uint64_t hash, engine::Durability durability) {
    if (!replay_ || engine_ == nullptr) {
        return;
    }
    replay_->records.emplace_back(replay::Checkpoint{hash});
    lastCheckpoint_ = hash;
    // Copied after the checkpoint is appended, so the copy ends on it, as ResumeRun requires when
    // files are off.
    saved_ = replay_;
    Write(durability);
}

void ReplayRecorder::Write(engine::Durability durability) const {
    if (!writesFiles_ || engine_ == nullptr) {
        return;
    }
    std::string error;
    if (!engine_->Files().WriteAtomically(FileName, EncodeReplay(*replay_), &error, durability)) {
        engine_->GetLog().Warning("The run's replay could not be written: " + error);
    }
}

// The name depends only on the serialized record, so PruneHistory can work it out again from the
// stored runs without an index.
std::string ReplayRecorder::HistoryName(PastRun record) {
    // Uploading the record later changes nothing of the run.
    record.wasUploaded = false;
    return HistoryPrefix + Hex(engine::HashLabel(PastRun::SerializeToString(record))) +
           HistorySuffix;
}

void ReplayRecorder::Finish(const PastRun& record, std::uint64_t hash) {
    if (!replay_ || engine_ == nullptr) {
        return;
    }
    replay_->records.emplace_back(End{hash, RunResult{record.score, record.floor, record.gold,
                                                      record.encounters, record.didWin}});
    // Detach clears engine_, so the file work below needs its own reference. replay_ stays filled
    // for Current, but a second Finish returns at the check above.
    engine::Engine& engine = *engine_;
    Detach();
    saved_.reset();
    if (!writesFiles_) {
        return;
    }
    std::string error;
    if (!engine.Files().WriteAtomically(HistoryName(record), EncodeReplay(*replay_), &error)) {
        engine.GetLog().Warning("The run's replay could not be kept: " + error);
    }
    engine.Files().Delete(FileName);
    // The record must be among the stored past runs by now; otherwise its name is not kept and the
    // file just written is deleted.
    PruneHistory(engine.Files());
}

void ReplayRecorder::PruneHistory(const engine::FileStore& files) {
    std::set<std::string> kept;
    for (const auto& run : PastRun::LoadAllByDate()) {
        kept.insert(HistoryName(run));
    }
    for (const auto& run : PastRun::LoadAllByScore()) {
        kept.insert(HistoryName(run));
    }
    namespace fs = std::filesystem;
    std::error_code failed;
    for (fs::directory_iterator it(files.Directory(), failed), end; !failed && it != end;
         it.increment(failed)) {
        const std::string name = it->path().filename().string();
        // The run in progress is left alone, as "run.replay" lacks the prefix. A record in either
        // list is enough to keep its replay.
        if (name.starts_with(HistoryPrefix) && name.ends_with(HistorySuffix) &&
            !kept.contains(name)) {
            files.Delete(name);
        }
    }
}

}  // namespace vf::replay
