/*
 * Packs a replay into a compact byte string and reads it back. The header comes first, then
 * records until the bytes run out, each a tag byte followed by fields whose layout the tag
 * decides. WriteHeader and RecordWriter on one side and ReadHeader and ReadRecord on the other
 * must agree on order and conditions, as nothing in the bytes marks a field. Points are stored as
 * differences from the previous point, so records can be read only from the start and in order.
 * Reader reports bad input by throwing, which DecodeReplay turns into an empty result.
 */
#include "replay/ReplayCodec.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "core/StoredPreferences.h"

namespace vf::replay {

namespace {

// ReadHeader refuses any other number, so bytes of a different layout are not misread as this one.
constexpr std::uint8_t FormatVersion = 1;
constexpr char Magic[4] = {'V', 'F', 'R', 'P'};

// These values are stored in the bytes, so changing one makes existing replays unreadable. Input
// tags fill 0x10 to 0x17, just below CheckpointTag.
enum Tag : std::uint8_t {
    FramesTag = 0x01,
    StepTag = 0x02,
    // Plus the input's kind.
    InputTag = 0x10,
    CheckpointTag = 0x20,
    ResumeTag = 0x21,
    EndTag = 0x22,
    StartOverrideTag = 0x30,
};
// What a start override holds.
constexpr std::uint8_t OverridesDeck = 1;
// The parts are bits, so a start that replaces both deck and gold stores 3.
constexpr std::uint8_t OverridesGold = 2;
// More cards than any deck holds, and longer names than any card has.
constexpr std::uint64_t MostOverrideCards = 1000;
// Also bounds the header's version text, which is read by the same Reader::Text.
constexpr std::uint64_t LongestName = 64;
constexpr int InputKinds = 8;

// Folds the sign into the lowest bit so that small negative numbers stay short in Var: 0, -1, 1,
// -2 become 0, 1, 2, 3. The right shift gives all ones for a negative value and zero otherwise.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
// The lowest bit says whether to flip the rest: 3 gives 1 ^ -1 = -2.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}
// Rounds a coordinate to whole steps of the gesture grid, which makes exact differences possible.
// The clamp keeps llround within its range and stays below the 2^40 limit (about 1.1e12) that
// Reader::Point checks. Infinity and NaN become 0.
std::int64_t Sixteenths(float coordinate) {
    const double scaled = static_cast<double>(coordinate) * engine::Gestures::PointsPerPixel;
    return std::isfinite(scaled)
               ? static_cast<std::int64_t>(std::llround(std::fmax(-1e12, std::fmin(1e12, scaled))))
               : 0;
}

// Collects the bytes and remembers the last point written; one Writer serves a whole replay,
// because the differences run on across records.
class Writer {
  public:
    void Byte(std::uint8_t b) { bytes_.push_back(b); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02.
    void Var(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int64_t v) { Var(ZigZag(v)); }
    // Lowest byte first whatever the machine's own order, for values such as hashes that Var would
    // make longer.
    void Fixed(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i) {
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    // Stores the exact bits, so the value comes back without rounding.
    void Float(float f) { Fixed(std::bit_cast<std::uint32_t>(f), 4); }
    void Text(const std::string& s) {
        Var(s.size());
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    // The first point is measured from 0, 0. Differences are taken between rounded steps, not
    // between floats, so rounding errors do not add up along a drag.
    void Point(engine::Vec2 p) {
        const std::int64_t x = Sixteenths(p.x), y = Sixteenths(p.y);
        Signed(x - lastX_);
        Signed(y - lastY_);
        lastX_ = x;
        lastY_ = y;
    }
    // Moves the buffer out, so this is the writer's last call.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t lastX_ = 0, lastY_ = 0;
};

// Reads the bytes in Writer's order and keeps the same last point. It does not own the bytes,
// which must stay alive while it is used.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    // Every other read goes through here, so this one check catches data cut short anywhere.
    std::uint8_t Byte() {
        if (AtEnd()) {
            Fail("the file ends in the middle of a record");
        }
        return bytes_[at_++];
    }
    std::uint64_t Var() {
        std::uint64_t v = 0;
        // Ten bytes at most, with shifts from 0 to 63; a tenth byte that still announces another
        // ends in the failure below.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) {
                return v;
            }
        }
        Fail("a number runs past 64 bits");
    }
    // Checks the number before the caller uses it as a count or length; the text given names it in
    // the message.
    std::uint64_t Bounded(std::uint64_t most, const char* what) {
        const std::uint64_t v = Var();
        if (v > most) {
            Fail(std::string(what) + " is out of range");
        }
        return v;
    }
    std::int64_t Signed() { return UnZigZag(Var()); }
    std::int32_t Int32(const char* what) {
        const std::int64_t v = Signed();
        if (v < INT32_MIN || v > INT32_MAX) {
            Fail(std::string(what) + " is out of range");
        }
        return static_cast<std::int32_t>(v);
    }
    std::uint64_t Fixed(int count) {
        std::uint64_t v = 0;
        for (int i = 0; i < count; ++i) {
            v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        }
        return v;
    }
    float Float() {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4)));
        // Refuses infinity and NaN, which the writer would pass through unchanged.
        if (!std::isfinite(f)) {
            Fail("a number is not finite");
        }
        return f;
    }
    std::string Text(const char* what = "the version's length") {
        // The length is checked before any character is read, so a damaged one cannot ask for a
        // huge string.
        const std::uint64_t size = Bounded(LongestName, what);
        std::string s;
        for (std::uint64_t i = 0; i < size; ++i) {
            s.push_back(static_cast<char>(Byte()));
        }
        return s;
    }
    // Adds the stored differences to the last point, undoing Writer::Point, then scales the steps
    // back to pixels.
    engine::Vec2 Point() {
        lastX_ += Signed();
        lastY_ += Signed();
        if (std::abs(lastX_) > (std::int64_t{1} << 40) ||
            std::abs(lastY_) > (std::int64_t{1} << 40)) {
            Fail("a point is out of range");
        }
        return {static_cast<float>(lastX_) / engine::Gestures::PointsPerPixel,
                static_cast<float>(lastY_) / engine::Gestures::PointsPerPixel};
    }
    // The position is that of the next unread byte, so it lies just after the value that was
    // refused.
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(why + " (at byte " + std::to_string(at_) + ")");
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::int64_t lastX_ = 0, lastY_ = 0;
};

// Fields carry neither tags nor lengths, so ReadHeader must take them in exactly this order and
// width.
void WriteHeader(Writer& out, const ReplayHeader& h) {
    for (const char c : Magic) {
        out.Byte(static_cast<std::uint8_t>(c));
    }
    out.Byte(FormatVersion);
    out.Text(h.version);
    out.Fixed(h.seed, 8);
    out.Byte(static_cast<std::uint8_t>(h.characterClass));
    out.Signed(h.avatar);
    out.Byte(static_cast<std::uint8_t>(h.glory));
    out.Signed(h.clockStart);
    out.Signed(h.screenWidth);
    out.Signed(h.screenHeight);
    out.Float(h.textScale);
    out.Byte(h.rateDialogShown ? 1 : 0);
    out.Byte(h.unlockedClasses);
    out.Byte(h.battleSpeed);
    out.Signed(h.dailyDate);
}

ReplayHeader ReadHeader(Reader& in) {
    for (const char c : Magic) {
        if (in.Byte() != static_cast<std::uint8_t>(c)) {
            in.Fail("not a replay");
        }
    }
    if (in.Byte() != FormatVersion) {
        in.Fail("a replay format this game does not know");
    }
    ReplayHeader h;
    h.version = in.Text();
    h.seed = in.Fixed(8);
    const std::uint8_t characterClass = in.Byte();
    // Checked before the cast, so the enum cannot hold a value outside its classes; the glory
    // level below is treated the same way.
    if (characterClass >= CharacterClassCount) {
        in.Fail("the class is out of range");
    }
    h.characterClass = static_cast<CharacterClass>(characterClass);
    h.avatar = in.Int32("the avatar");
    const std::uint8_t glory = in.Byte();
    if (glory > static_cast<std::uint8_t>(GloryLevel::Final)) {
        in.Fail("the glory level is out of range");
    }
    h.glory = static_cast<GloryLevel>(glory);
    h.clockStart = in.Signed();
    h.screenWidth = in.Int32("the screen width");
    h.screenHeight = in.Int32("the screen height");
    h.textScale = in.Float();
    // Any byte but 0 counts as true, though the writer stores 1.
    h.rateDialogShown = in.Byte() != 0;
    h.unlockedClasses = in.Byte();
    h.battleSpeed = in.Byte();
    if (h.battleSpeed < StoredPreferences::SlowestBattleSpeed ||
        h.battleSpeed > StoredPreferences::FastestBattleSpeed) {
        in.Fail("the battle speed is out of range");
    }
    h.dailyDate = in.Int32("the daily date");
    return h;
}

// std::visit picks the overload for the record's type; each writes its tag first, then the fields
// ReadRecord expects after it.
struct RecordWriter {
    Writer& out;
    void operator()(const Frames& r) {
        out.Byte(FramesTag);
        out.Var(static_cast<std::uint64_t>(r.count));
    }
    void operator()(const Step& r) {
        out.Byte(StepTag);
        out.Var(static_cast<std::uint64_t>(r.micros));
    }
    void operator()(const Input& r) {
        using Kind = engine::PointerInput::Kind;
        const Kind kind = r.input.kind;
        out.Byte(static_cast<std::uint8_t>(InputTag + static_cast<int>(kind)));
        // Cancel and Wheel store no point and leave the last one as it was. ReadRecord repeats
        // this test and the next; if they differed, all later bytes would be read out of step.
        if (kind != Kind::Cancel && kind != Kind::Wheel) {
            out.Point(r.input.point);
        }
        if (kind == Kind::PinchBegan || kind == Kind::PinchMoved || kind == Kind::PinchEnded ||
            kind == Kind::Wheel) {
            out.Float(r.input.amount);
        }
    }
    void operator()(const Checkpoint& r) {
        out.Byte(CheckpointTag);
        out.Fixed(r.hash, 8);
    }
    void operator()(const Resume& r) {
        out.Byte(ResumeTag);
        out.Signed(r.clock);
    }
    void operator()(const StartOverride& r) {
        out.Byte(StartOverrideTag);
        // Written ahead of the parts so the reader knows which follow. A deck that is present but
        // empty sets its bit and stores a count of 0, which differs from no deck.
        out.Byte(
            static_cast<std::uint8_t>((r.deck ? OverridesDeck : 0) | (r.gold ? OverridesGold : 0)));
        if (r.deck) {
            out.Var(r.deck->size());
            for (const auto& name : *r.deck) {
                out.Text(name);
            }
        }
        if (r.gold) {
            out.Signed(*r.gold);
        }
    }
    void operator()(const End& r) {
        out.Byte(EndTag);
        out.Fixed(r.hash, 8);
        out.Signed(r.result.score);
        out.Signed(r.result.floor);
        out.Signed(r.result.gold);
        out.Signed(r.result.encounters);
        out.Byte(r.result.didWin ? 1 : 0);
    }
};

Record ReadRecord(Reader& in) {
    const std::uint8_t tag = in.Byte();
    switch (tag) {
        case FramesTag:
            // The writer casts counts and lengths to unsigned, so a negative one would arrive as a
            // huge number and be refused by the bounds.
            return Frames{static_cast<std::int64_t>(in.Bounded(1ULL << 40, "a frame count"))};
        case StepTag:
            return Step{static_cast<engine::Micros>(in.Bounded(3600000000ULL, "a frame's length"))};
        case CheckpointTag:
            return Checkpoint{in.Fixed(8)};
        case ResumeTag:
            return Resume{in.Signed()};
        case StartOverrideTag: {
            StartOverride start;
            const std::uint8_t parts = in.Byte();
            // An unknown part has no known length, so it could not be skipped to reach the next
            // record.
            if ((parts & ~(OverridesDeck | OverridesGold)) != 0) {
                in.Fail("an unknown part of the run's start");
            }
            if (parts & OverridesDeck) {
                const std::uint64_t count = in.Bounded(MostOverrideCards, "the deck's size");
                // Creates the deck before the loop, so a count of 0 still gives an empty deck
                // rather than none.
                start.deck.emplace();
                for (std::uint64_t i = 0; i < count; ++i) {
                    start.deck->push_back(in.Text("a card's name"));
                }
            }
            if (parts & OverridesGold) {
                start.gold = in.Int32("the gold");
            }
            return start;
        }
        case EndTag: {
            End end;
            end.hash = in.Fixed(8);
            end.result.score = in.Int32("the score");
            end.result.floor = in.Int32("the floor");
            end.result.gold = in.Int32("the gold");
            end.result.encounters = in.Int32("the encounters");
            end.result.didWin = in.Byte() != 0;
            return end;
        }
        default:
            break;
    }
    // Input tags form a range rather than single values, so they are sorted out after the switch:
    // 0x13 is kind 3, while 0x18 is refused.
    if (tag < InputTag || tag >= InputTag + InputKinds) {
        in.Fail("an unknown record");
    }
    using Kind = engine::PointerInput::Kind;
    engine::PointerInput input;
    input.kind = static_cast<Kind>(tag - InputTag);
    if (input.kind != Kind::Cancel && input.kind != Kind::Wheel) {
        input.point = in.Point();
    }
    if (input.kind == Kind::PinchBegan || input.kind == Kind::PinchMoved ||
        input.kind == Kind::PinchEnded || input.kind == Kind::Wheel) {
        input.amount = in.Float();
    }
    return Input{input};
}

}  // namespace

std::vector<std::uint8_t> EncodeReplay(const Replay& replay) {
    Writer out;
    WriteHeader(out, replay.header);
    RecordWriter write{out};
    // A single Writer and visitor take the records in order, which the point differences depend
    // on.
    for (const Record& record : replay.records) {
        std::visit(write, record);
    }
    return out.Take();
}

std::optional<Replay> DecodeReplay(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader in(bytes);
    try {
        Replay replay;
        replay.header = ReadHeader(in);
        while (!in.AtEnd()) {
            replay.records.push_back(ReadRecord(in));
            // An end may stand only last. A replay with no end at all is accepted, and its
            // Ending() is then null.
            if (std::holds_alternative<End>(replay.records.back()) && !in.AtEnd()) {
                in.Fail("records follow the run's end");
            }
        }
        return replay;
    } catch (const std::exception& failure) {
        // The caller may pass null when the reason does not matter; on success the string is left
        // untouched.
        if (error != nullptr) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

}  // namespace vf::replay
