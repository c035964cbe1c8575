/*
 * Checks that decoding takes one character from the front of a byte string, giving its code and
 * its length in bytes, and answers malformed input with an empty result.
 */
#include "format/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    char32_t code;  // 0 when the bytes must be refused
    std::size_t length;
};

class DecodeUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, TakesWholeValidSequencesAndRefusesTheRest) {
    const Utf8Case& c = GetParam();
    const auto character = format::DecodeUtf8(c.bytes);
    // Returns before the result is dereferenced, which an empty optional does not allow.
    if (c.code == 0) {
        EXPECT_FALSE(character.has_value()) << c.what;
        return;
    }
    ASSERT_TRUE(character.has_value()) << c.what;
    EXPECT_EQ(character->code, c.code) << c.what;
    EXPECT_EQ(character->length, c.length) << c.what;
}

// Some refused sequences have well-formed lead and continuation bits and fail on their value: E0
// 80 AF would give 2F, which fits in one byte, ED A0 80 the surrogate D800, and F4 90 80 80 the
// value 110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(Utf8Case{"ascii, rest ignored", "Ab", U'A', 1},
                      Utf8Case{"two bytes", "\xC3\xA9", U'\u00E9', 2},
                      Utf8Case{"three bytes", "\xE2\x82\xAC", U'\u20AC', 3},
                      Utf8Case{"four bytes", "\xF0\x9F\x8E\xB2", U'\U0001F3B2', 4},
                      Utf8Case{"empty", "", 0, 0}, Utf8Case{"stray continuation", "\x80", 0, 0},
                      Utf8Case{"cut sequence", "\xE2\x82", 0, 0},
                      Utf8Case{"broken continuation", "\xC3\x41", 0, 0},
                      Utf8Case{"overlong three bytes", "\xE0\x80\xAF", 0, 0},
                      Utf8Case{"surrogate", "\xED\xA0\x80", 0, 0},
                      Utf8Case{"beyond Unicode", "\xF4\x90\x80\x80", 0, 0}));

}  // namespace
