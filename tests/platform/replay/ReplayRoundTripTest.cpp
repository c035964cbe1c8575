// Runs played by the bot are recorded as they go; playing the recording headless in a new game
// must end the run with the same record and the same final state.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "platform/bot/RunLoop.h"
#include "platform/replay/ReplayPlayer.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "support/HistoryReplays.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// The one replay the history of this data folder holds.
std::vector<std::uint8_t> HistoryReplay(const fs::path& data) {
    // If no replay is found, the expectation fails and an empty vector is returned, so front() is
    // never called on an empty list.
    const auto found = testing_support::HistoryReplayFiles(data);
    EXPECT_EQ(found.size(), 1u) << "one finished run, one replay in the history";
    return found.empty() ? std::vector<std::uint8_t>{} : testing_support::ReadBytes(found.front());
}

// What the bot reported about a run, next to the replay bytes that must lead to the same result.
struct RecordedRun {
    vf::bot::RunRecord record;
    std::vector<std::uint8_t> replay;
};

// Each run gets a data folder of its own, so its history can hold only that run's replay. The
// folder lasts no longer than this function, which is why the replay is returned as bytes and not
// as a path.
RecordedRun PlayAndRecord(vf::CharacterClass characterClass, std::uint64_t seed,
                          int continueEvery) {
    testing_support::TempDir data;
    vf::bot::RunPlan plan;
    plan.seed = seed;
    plan.characterClass = characterClass;
    plan.continueEvery = continueEvery;
    plan.dataDirectory = data.Path();
    RecordedRun run;
    // The run has to be over before the history is read, since the replay gets there only when the
    // run ends.
    run.record = vf::bot::PlayRun(plan);
    run.replay = HistoryReplay(data.Path());
    EXPECT_FALSE(fs::exists(data.Path() / vf::replay::ReplayRecorder::FileName))
        << "the run's own replay moves into the history when it ends";
    return run;
}

// The result is compared only once the replay has played. The assertion leaves just this function,
// so a caller goes on after a failure here.
void ExpectReplaysTo(const RecordedRun& run) {
    const auto verdict = vf::replay::PlayReplayBytes(run.replay);
    ASSERT_TRUE(verdict.played) << verdict.error;
    EXPECT_EQ(verdict.result.score, run.record.score);
    EXPECT_EQ(verdict.result.floor, run.record.floor);
    EXPECT_EQ(verdict.result.gold, run.record.gold);
    // The bot's record keeps the outcome as text and the replay as a flag, so any outcome other
    // than "won" has to match false.
    EXPECT_EQ(verdict.result.didWin, run.record.outcome == "won");
}

TEST(ReplayRoundTripTest, EveryClassesBotRunReplaysToTheSameRecord) {
    // Seeds on which the bot ends its run rather than wandering until its move limit.
    const std::array<std::uint64_t, vf::CharacterClassCount> seeds = {40, 41, 42, 43,
                                                                      47, 45, 46, 47};
    // The class number also picks the seed, so the order of the seeds follows the order of the
    // classes. A class added without a seed of its own would silently get seed 0.
    for (int c = 0; c < vf::CharacterClassCount; ++c) {
        SCOPED_TRACE(c);
        const auto run = PlayAndRecord(static_cast<vf::CharacterClass>(c), seeds[c], 0);
        ASSERT_TRUE(run.record.outcome == "won" || run.record.outcome == "died")
            << run.record.outcome;
        ExpectReplaysTo(run);
    }
}

// One run, each time with one thing of its replay changed: every change is refused.
TEST(ReplayRoundTripTest, ATamperedReplayIsRefused) {
    // All cases share this one recorded run, so the bot plays only once.
    const auto run = PlayAndRecord(vf::CharacterClass::Viking, 41, 0);
    std::string error;
    const auto original = vf::replay::DecodeReplay(run.replay, &error);
    ASSERT_TRUE(original) << error;
    using vf::replay::Input;
    using Kind = engine::PointerInput::Kind;
    // Finds the nth input of a kind, counted from 0, and returns a pointer into the replay so that
    // the caller can edit it in place, or null when there are too few. Other records do not count:
    // with presses at records 2 and 5, n = 1 is lowered to 0 at record 2 and matches at record 5.
    const auto nthInput = [](vf::replay::Replay& replay, Kind kind, int n) -> Input* {
        for (auto& record : replay.records) {
            if (auto* input = std::get_if<Input>(&record); input && input->input.kind == kind) {
                if (n-- == 0) {
                    return input;
                }
            }
        }
        return nullptr;
    };
    struct Case {
        const char* what;
        std::function<void(vf::replay::Replay&)> change;
    };
    const std::vector<Case> cases = {
        {"taps in the middle of the run moved by a cell",
         [&](auto& r) {
             // Releases are counted by asking for the next one until there is none.
             int taps = 0;
             while (nthInput(r, Kind::Up, taps) != nullptr) {
                 ++taps;
             }
             // With 100 releases this moves numbers 50 to 54. The nth press and the nth release
             // are shifted by the same amount, so a tap stays a tap and only its place changes.
             for (int n = taps / 2; n < taps / 2 + 5; ++n) {
                 nthInput(r, Kind::Down, n)->input.point.y += 96;
                 nthInput(r, Kind::Up, n)->input.point.y += 96;
             }
         }},
        {"a card dragged from the next slot",
         [&](auto& r) {
             // The first drag is the first press followed by a move.
             for (std::size_t i = 0; i + 1 < r.records.size(); ++i) {
                 auto* down = std::get_if<Input>(&r.records[i]);
                 if (down && down->input.kind == Kind::Down) {
                     // Records that are not inputs are skipped; the first input after the press
                     // decides whether it began a drag.
                     for (std::size_t j = i + 1; j < r.records.size(); ++j) {
                         auto* next = std::get_if<Input>(&r.records[j]);
                         if (next && next->input.kind == Kind::Move) {
                             // Only the press moves. The later moves and the release keep their
                             // points, so the drag starts elsewhere but ends in the same place.
                             down->input.point.x += 120;
                             return;
                         }
                         // Another kind of input came first, such as the release of a tap, so the
                         // outer loop goes on to the next press.
                         if (next) {
                             break;
                         }
                     }
                 }
             }
             // Reached only when no press was followed by a move. Without this failure the replay
             // would be left unchanged and the case would test nothing.
             FAIL() << "no drag";
         }},
        {"the score edited",
         [](auto& r) { std::get<vf::replay::End>(r.records.back()).result.score += 100; }},
        {"the gold edited",
         [](auto& r) { std::get<vf::replay::End>(r.records.back()).result.gold += 1; }},
        {"the seed changed", [](auto& r) { r.header.seed += 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a fresh copy, so the changes do not add up from one case to the next.
        auto changed = *original;
        c.change(changed);
        // The change is made to the decoded records, which are then encoded again, so it is
        // altered content that gets refused and not damaged bytes.
        const auto verdict = vf::replay::PlayReplayBytes(vf::replay::EncodeReplay(changed));
        EXPECT_FALSE(verdict.played);
        EXPECT_FALSE(verdict.error.empty());
    }
    // The original takes the same way through the encoder. Without this check, the refusals above
    // could come from the encoding itself.
    EXPECT_TRUE(vf::replay::PlayReplayBytes(vf::replay::EncodeReplay(*original)).played)
        << "the unchanged replay still holds";
}

TEST(ReplayRoundTripTest, ARunContinuedAfterEveryWonBattleReplaysToTheSameRecord) {
    const auto run = PlayAndRecord(vf::CharacterClass::Sorcerer, 7, 1);
    // With no continue at all, the count of Resume records below could match as 0 against 0 and
    // prove nothing.
    ASSERT_GT(run.record.continues, 0);
    ExpectReplaysTo(run);
    std::string error;
    const auto replay = vf::replay::DecodeReplay(run.replay, &error);
    ASSERT_TRUE(replay) << error;
    // The recording must hold one Resume record for each time the run was continued from the file.
    EXPECT_EQ(static_cast<int>(std::count_if(
                  replay->records.begin(), replay->records.end(),
                  [](const auto& r) { return std::holds_alternative<vf::replay::Resume>(r); })),
              run.record.continues);
}

}  // namespace
