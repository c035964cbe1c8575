/*
 * Pins the signature of a value to the Base64 text of one SHA-256 digest, and checks that the
 * comparison accepts that text alone.
 */
#include "protocol/RequestSignature.h"

#include <gtest/gtest.h>

namespace vf::protocol {
namespace {

TEST(RequestSignatureTest, IsBase64OfSha256OfValueThenSigningText) {
    // SHA-256 of "abc", a published test vector, split between value and signing text.
    EXPECT_EQ(SignValue("a", "bc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The two parts are joined without a separator, so only their combined text "abc" counts, not
    // where it is split.
    EXPECT_EQ(SignValue("", "abc"), SignValue("abc", ""));
}

TEST(RequestSignatureTest, MatchesOnlyTheExactSignatureOfTheValue) {
    const std::string good = SignValue("150", "secret");
    struct Case {
        std::string received;
        std::string value;
        const char* why;
    };
    // Each row departs from the accepted call in one respect; the truncated and extended ones show
    // that a matching prefix is not enough.
    const Case refused[] = {
        {"", "150", "missing"},
        {good.substr(0, good.size() - 1), "150", "truncated"},
        {good + "=", "150", "extended"},
        {good, "151", "another value"},
        {SignValue("150", "other"), "150", "another signing text"},
    };
    EXPECT_TRUE(SignatureMatches(good, "150", "secret"));
    for (const Case& c : refused) {
        EXPECT_FALSE(SignatureMatches(c.received, c.value, "secret")) << c.why;
    }
}

}  // namespace
}  // namespace vf::protocol
