/*
 * Checks the Base64 encoder and decoder against fixed vectors, against each other over all byte
 * values, and against malformed text. The decoder returns an optional, empty when the text is
 * refused, so an empty input that decodes to no bytes still differs from a failure.
 */
#include "protocol/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vf::protocol {
namespace {

// The braces choose the vector's iterator-range constructor, since the iterators cannot convert to
// bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesThePublishedVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(EncodeBase64(Bytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(255 - i));
    }
    // The lengths 0, 37, 74 and on to 222 leave remainders 0, 1 and 2 when divided by 3, so each
    // form of padding occurs; the full 256 bytes follow separately.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<long>(length));
        const std::string text = EncodeBase64(part);
        EXPECT_EQ(DecodeBase64(text), part) << length;
    }
    const std::string text = EncodeBase64(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(DecodeBase64(text), all);
}

TEST(Base64Test, RefusesAnythingButTheCanonicalText) {
    // In "Zh==" the h stands for 33, binary 100001, whose low four bits belong to no byte and must
    // be zero, as in "Zg==".
    const char* refused[] = {
        "Zg",        // padding missing
        "Zg=",       // padding short
        "Zg===",     // padding long
        "Zh==",      // stray bits after the last byte
        "Zm9=",      // stray bits, one padding character
        "Z===",      // a lone character
        "=Zg=",      // padding first
        "Zg==Zm9v",  // padding inside
        "Zm9v\n",    // line break
        " Zm9v",     // space
        "Zm-v",      // the URL alphabet
        "Zm_v",
        "Zm\x80v",  // not ASCII
    };
    for (const char* text : refused) {
        EXPECT_FALSE(DecodeBase64(text).has_value()) << text;
    }
    // The explicit length keeps the zero byte inside the text; a plain C string would end after
    // "Zm".
    EXPECT_FALSE(DecodeBase64(std::string_view("Zm\0v", 4)).has_value());
}

}  // namespace
}  // namespace vf::protocol
