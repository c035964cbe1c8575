/*
 * Feeds damaged streams to NrbfReader and checks that it answers with a FormatError and not with
 * another failure. Some streams are a written sample graph that is cut short, has bits flipped or
 * has bytes overwritten; others are noise or are laid out record by record with one chosen fault.
 * Stream puts the header and end record around such records, and ErrorOf turns the outcome into
 * text that the tests can search.
 */
#include <gtest/gtest.h>

#include <random>

#include "SampleGraph.h"
#include "format/ByteWriter.h"
#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"

namespace format::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reading either succeeds or fails with one FormatError carrying a message; anything else
// (another exception, a crash under the sanitizers) fails the test.
::testing::AssertionResult ReadsOrFailsCleanly(const Bytes& bytes) {
    try {
        NrbfReader::Read(bytes);
        return ::testing::AssertionSuccess();
    } catch (const FormatError& error) {
        if (std::string(error.what()).empty()) {
            return ::testing::AssertionFailure() << "an error without a message";
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& error) {
        // FormatError is caught first, so this handler sees only the exceptions a reader must not
        // let out, such as a failed allocation or a bad variant access.
        return ::testing::AssertionFailure() << "unexpected error: " << error.what();
    }
}

// Gives the message of the FormatError, or the fixed text "no error" when the read succeeds. Other
// exceptions pass through and fail the calling test.
std::string ErrorOf(const Bytes& bytes) {
    try {
        NrbfReader::Read(bytes);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "no error";
}

// One record byte and four 32-bit fields, 17 bytes in all: root id 1, header id -1, then version 1
// and 0. The hand-made cases below therefore give their root object the id 1.
Bytes Header() {
    ByteWriter out;
    out.U8(0);
    for (const std::int32_t field : {1, -1, 1, 0}) {
        out.I32(field);
    }
    return out.Take();
}

// A header followed by the given records and the end record.
Bytes Stream(const std::function<void(ByteWriter&)>& records) {
    ByteWriter out;
    records(out);
    Bytes bytes = Header();
    const Bytes body = out.Take();
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(11);
    return bytes;
}

// Writes only the start of the array; a case that needs elements adds them itself, and one that
// does not can claim a length it never delivers.
void PrimitiveArrayHeader(ByteWriter& out, std::int32_t id, std::int32_t length,
                          std::uint8_t type) {
    out.U8(15);
    out.I32(id);
    out.I32(length);
    out.U8(type);
}

TEST(NrbfMalformed, EveryTruncationFailsWithAnError) {
    const Bytes whole = NrbfWriter::Write(SampleGraph());
    // The full length is left out because the whole stream is valid. Even the longest part lacks
    // the end record.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_NE(ErrorOf(part), "no error") << length;
    }
}

TEST(NrbfMalformed, EveryFlippedBitReadsOrFailsCleanly) {
    const Bytes whole = NrbfWriter::Write(SampleGraph());
    for (std::size_t bit = 0; bit < whole.size() * 8; ++bit) {
        Bytes flipped = whole;
        // Bit 13, for example, lies in byte 1 under the mask 1 << 5.
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1U << (bit % 8));
        ASSERT_TRUE(ReadsOrFailsCleanly(flipped)) << "bit " << bit;
    }
}

TEST(NrbfMalformed, RandomMutationsAndNoiseReadOrFailCleanly) {
    const Bytes whole = NrbfWriter::Write(SampleGraph());
    // A fixed seed makes a failing round repeatable. The order of the draws matters too: adding
    // one shifts all the mutations that follow it.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        Bytes mutated = whole;
        // One to six writes; two may hit the same position, and a write may leave the byte as it
        // was, so a mutated stream can still be valid.
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) {
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        }
        ASSERT_TRUE(ReadsOrFailsCleanly(mutated)) << "round " << round;
    }
    for (int round = 0; round < 500; ++round) {
        Bytes noise(random() % 200);
        for (std::uint8_t& byte : noise) {
            byte = static_cast<std::uint8_t>(random());
        }
        if (!noise.empty() && round % 2 == 0) {
            noise[0] = 0;  // get past the first check now and then
        }
        ASSERT_TRUE(ReadsOrFailsCleanly(noise)) << "round " << round;
    }
}

// message is a part of the expected error text, not the whole of it, and name only labels a
// failure.
struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* message;
};

std::vector<MalformedCase> MalformedCases() {
    return {
        {"empty", {}, "empty"},
        {"no header", {11}, "header"},
        {"wrong version",
         [] {
             // Byte 9 follows the record byte and two 4-byte fields, so it is the low byte of the
             // version field, which becomes 2.
             Bytes b = Header();
             b[9] = 2;
             b.push_back(11);
             return b;
         }(),
         "version"},
        {"no root", Stream([](ByteWriter&) {}), "root object 1 is missing"},
        {"huge primitive array",
         Stream([](ByteWriter& out) { PrimitiveArrayHeader(out, 1, 0x7FFFFFFF, 9); }),
         "array of 2147483647 elements"},
        {"negative array length",
         Stream([](ByteWriter& out) { PrimitiveArrayHeader(out, 1, -1, 8); }), "array of -1"},
        {"huge object array", Stream([](ByteWriter& out) {
             out.U8(16);
             out.I32(1);
             // 0x40000000 is 1073741824, the number the message must show. No element follows, so
             // the length has to be refused before room is made for it.
             out.I32(0x40000000);
         }),
         "array of 1073741824 elements"},
        {"nulls beyond what the size allows", Stream([](ByteWriter& out) {
             // The length passes (one byte per element beyond the allowance), the run does not.
             out.U8(16);
             out.I32(1);
             out.I32(66000);
             out.U8(14);
             out.I32(65537);
             // 65537 and 463 make 66000, so the nulls fill the array exactly and a wrong count
             // cannot be the cause of the error. Each single null also adds a byte to the stream,
             // which the length check needs.
             for (int i = 0; i < 463; ++i) {
                 out.U8(10);
             }
         }),
         "more runs of nulls"},
        {"huge member count", Stream([](ByteWriter& out) {
             out.U8(4);
             out.I32(1);
             out.String("C");
             out.I32(1000000);
         }),
         "member count 1000000"},
        {"huge string", Stream([](ByteWriter& out) {
             out.U8(6);
             out.I32(1);
             // The length prefix carries seven bits per byte, low bits first, with the high bit
             // saying that another byte follows. These three bytes give 2097151, far more than the
             // stream holds.
             out.U8(0xFF);
             out.U8(0xFF);
             out.U8(0x7F);
         }),
         "string of"},
        {"overlong length prefix", Stream([](ByteWriter& out) {
             out.U8(6);
             out.I32(1);
             // Each 0x80 adds no bits and asks for one more byte, so the prefix would run on past
             // the five bytes allowed.
             for (int i = 0; i < 6; ++i) {
                 out.U8(0x80);
             }
         }),
         "five bytes"},
        {"bad utf-8", Stream([](ByteWriter& out) {
             out.U8(6);
             out.I32(1);
             out.U8(2);
             // C0 80 is a two-byte form of U+0000, which UTF-8 forbids as overlong.
             out.U8(0xC0);
             out.U8(0x80);
         }),
         "UTF-8"},
        {"unknown record", Stream([](ByteWriter& out) { out.U8(21); }), "record type 21"},
        {"duplicate id", Stream([](ByteWriter& out) {
             for (int i = 0; i < 2; ++i) {
                 // Length 0 means no elements are needed, so the repeated id is the only fault.
                 PrimitiveArrayHeader(out, 1, 0, 8);
             }
         }),
         "defined twice"},
        {"id zero", Stream([](ByteWriter& out) { PrimitiveArrayHeader(out, 0, 0, 8); }),
         "object id 0"},
        {"unknown primitive", Stream([](ByteWriter& out) { PrimitiveArrayHeader(out, 1, 1, 4); }),
         "primitive kind 4"},
        {"dangling reference", Stream([](ByteWriter& out) {
             out.U8(16);
             out.I32(1);
             out.I32(1);
             // A reference may stand before its object, so a missing id 5 shows only once the rest
             // of the stream has been read.
             out.U8(9);
             out.I32(5);
         }),
         "id 5 that is never defined"},
        {"undeclared library", Stream([](ByteWriter& out) {
             out.U8(5);
             out.I32(1);
             out.String("C");
             out.I32(0);
             // No library record comes before this class, so id 3 names nothing.
             out.I32(3);
         }),
         "library id 3"},
        {"unknown layout", Stream([](ByteWriter& out) {
             out.U8(1);
             out.I32(1);
             out.I32(7);
         }),
         "layout 7"},
        {"string where an int array is declared", Stream([](ByteWriter& out) {
             out.U8(4);
             out.I32(1);
             out.String("C");
             out.I32(1);
             out.String("a");
             // The member is declared as an array of primitives of kind 8, but a string record
             // follows as its value.
             out.U8(7);
             out.U8(8);
             out.U8(6);
             out.I32(2);
             out.String("x");
         }),
         "string stands where"},
        {"null run overruns", Stream([](ByteWriter& out) {
             out.U8(16);
             out.I32(1);
             out.I32(3);
             // A run of four nulls for an array of three elements.
             out.U8(13);
             out.U8(4);
         }),
         "overruns"},
        {"null run in a member", Stream([](ByteWriter& out) {
             out.U8(4);
             out.I32(1);
             out.String("C");
             out.I32(1);
             out.String("a");
             out.U8(2);
             out.U8(13);
             // A run of one would fill the member exactly, so it is the place of the run that is
             // refused and not its length.
             out.U8(1);
         }),
         "outside an array"},
        {"rank zero", Stream([](ByteWriter& out) {
             out.U8(7);
             out.I32(1);
             out.U8(2);
             out.I32(0);
         }),
         "rank 0"},
        {"bool neither", Stream([](ByteWriter& out) {
             PrimitiveArrayHeader(out, 1, 1, 1);
             out.U8(2);
         }),
         "boolean"},
        {"trailing bytes",
         [] {
             // The sample is a valid stream up to its end record, which leaves the added byte as
             // the only fault.
             Bytes b = NrbfWriter::Write(SampleGraph());
             b.push_back(0);
             return b;
         }(),
         "after the end record"},
    };
}

TEST(NrbfMalformed, EachFaultGivesItsOwnMessage) {
    for (const MalformedCase& fault : MalformedCases()) {
        EXPECT_NE(ErrorOf(fault.bytes).find(fault.message), std::string::npos)
            << fault.name << ": " << ErrorOf(fault.bytes);
    }
}

// Object arrays each holding the next, nested inline.
Bytes NestedArrays(int depth) {
    return Stream([depth](ByteWriter& out) {
        // Every array has one element, and that element is the next array; the last one holds a
        // null. Ids run from 1 to depth, so the outermost array is the root.
        for (int i = 0; i < depth; ++i) {
            out.U8(16);
            out.I32(i + 1);
            out.I32(1);
        }
        out.U8(10);
    });
}

TEST(NrbfMalformed, NestingIsBounded) {
    EXPECT_NO_THROW(NrbfReader::Read(NestedArrays(10)));
    // The nesting limit has to stop the reader early here, as 100000 levels could exhaust the call
    // stack of a recursive reader. The next check reads the ten levels accepted above under a
    // limit of 5, which shows that the limit passed in is the one applied.
    EXPECT_NE(ErrorOf(NestedArrays(100000)).find("nest deeper than 64"), std::string::npos);
    EXPECT_THROW(NrbfReader::Read(NestedArrays(10), ReadLimits{5}), FormatError);
}

}  // namespace
}  // namespace format::testing
