// The replay file reads back exactly what was written, and refuses bytes that are not a replay
// with the reason instead of reading something else.
#include <gtest/gtest.h>

#include "replay/ReplayCodec.h"

namespace {

using namespace vf::replay;
using Kind = engine::PointerInput::Kind;

Replay Sample() {
    Replay replay;
    replay.header.version = "v4.5";
    // The top bit is set and every hex digit differs, so a seed that is cut to 32 bits or has its
    // bytes swapped does not compare equal.
    replay.header.seed = 0xfedcba9876543210ULL;
    replay.header.characterClass = vf::CharacterClass::Royal;
    replay.header.avatar = 1;
    replay.header.glory = vf::GloryLevel::Two;
    replay.header.clockStart = 12345678;
    replay.header.textScale = 1.25f;
    replay.header.rateDialogShown = true;
    replay.header.unlockedClasses = 0b101101;
    replay.header.battleSpeed = 3;
    replay.header.dailyDate = 20270102;
    // The three overrides keep apart what is easily merged: a list with a number, no list with the
    // number 0, and an empty list with no number.
    replay.records.emplace_back(
        StartOverride{std::vector<std::string>{"Demon", "Radiant Light"}, 5});
    replay.records.emplace_back(StartOverride{std::nullopt, 0});
    replay.records.emplace_back(StartOverride{std::vector<std::string>{}, std::nullopt});
    replay.AddFrame(engine::FixedStep);
    replay.AddFrame(engine::FixedStep);
    // The fractions are sixteenths, which a float holds exactly, and later points go below zero,
    // so a sign lost on the way would show.
    replay.records.emplace_back(Input{{Kind::Down, {270.5625f, 480}, 0}});
    replay.AddFrame(16663);
    replay.records.emplace_back(Input{{Kind::Move, {-3.0625f, 959.9375f}, 0}});
    replay.records.emplace_back(Input{{Kind::Up, {-3.0625f, 959.9375f}, 0}});
    replay.records.emplace_back(Input{{Kind::Cancel, {}, 0}});
    replay.records.emplace_back(Input{{Kind::PinchBegan, {100, 100}, 1}});
    // This scale is no short binary fraction, so it only compares equal if it is kept at full
    // float precision.
    replay.records.emplace_back(Input{{Kind::PinchMoved, {100, 100}, 1.1892071f}});
    replay.records.emplace_back(Input{{Kind::PinchEnded, {100, 100}, 1}});
    replay.records.emplace_back(Input{{Kind::Wheel, {}, -2}});
    replay.records.emplace_back(Checkpoint{0x0123456789abcdefULL});
    replay.records.emplace_back(Resume{99000000});
    replay.AddFrame(engine::FixedStep);
    // The end has to be the last record, since the decoder refuses anything that follows it.
    replay.records.emplace_back(End{42, RunResult{1234, 7, 88, 19, false}});
    return replay;
}

TEST(ReplayCodecTest, EveryRecordReadsBackAsWrittenAndFixedFramesFoldIntoOne) {
    const Replay replay = Sample();
    // Index 3 comes right after the three overrides. Folding happens in AddFrame, before any
    // encoding.
    EXPECT_EQ(std::get<Frames>(replay.records[3]).count, 2) << "two fixed frames, one record";
    std::string error;
    const auto back = DecodeReplay(EncodeReplay(replay), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, replay);
    EXPECT_EQ(back->CheckpointCount(), 1u);
    // Asserted first because the next line dereferences the pointer.
    ASSERT_NE(back->Ending(), nullptr);
    EXPECT_EQ(back->Ending()->result.score, 1234);
}

TEST(ReplayCodecTest, BytesThatAreNotAWholeReplayAreRefusedWithTheReason) {
    const auto bytes = EncodeReplay(Sample());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    auto cut = bytes;
    // Three bytes are taken off the end, so the final record starts but cannot be read to its end.
    cut.resize(bytes.size() - 3);
    auto wrongMagic = bytes;
    wrongMagic[0] = 'X';
    auto afterEnd = bytes;
    afterEnd.push_back(0x01);
    afterEnd.push_back(0x01);
    // The offset is 4 + 1 + 1 + 4 + 8 = 18, where the second 4 is the length of "v4.5" and the 8
    // is the seed. A version of another length in Sample moves the class byte, and this sum has to
    // follow.
    auto badClass = bytes;
    // Magic, format, the version's length and text, the seed: then the class.
    badClass[4 + 1 + 1 + 4 + 8] = 9;
    const std::vector<Case> cases = {
        {"empty", {}, "ends in the middle"},
        {"cut short", cut, "ends in the middle"},
        {"another file", wrongMagic, "not a replay"},
        {"records after the end", afterEnd, "records follow the run's end"},
        {"a class out of range", badClass, "class is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(DecodeReplay(c.bytes, &error));
        // Only a part of the message is matched, so its wording around the reason may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
