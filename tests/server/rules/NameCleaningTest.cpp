/*
 * Checks, through tables of inputs and expected results, how typed names are cleaned and which
 * strings pass as device and run identifiers.
 */
#include <gtest/gtest.h>

#include "server/Submissions.h"

namespace vf::server {
namespace {

TEST(NameCleaningTest, KeepsOnlyLettersDigitsSpacesAndHyphens) {
    // Both bytes of a two-byte UTF-8 letter are dropped, and 40 letters are cut to 32. A name with
    // nothing left becomes "(anon)", which itself comes back whole despite its parentheses.
    const std::pair<std::string, std::string> cases[] = {
        {"Bob_the-Great!!", "Bobthe-Great"},
        {"Ann 2", "Ann 2"},
        {"(anon)", "(anon)"},
        {"!!!", "(anon)"},
        {"", "(anon)"},
        {"<script>x</script>", "scriptxscript"},
        {"Zo\xc3\xab", "Zo"},
        {"'; DROP TABLE scores;--", " DROP TABLE scores--"},
        {std::string(40, 'a'), std::string(32, 'a')},
    };
    for (const auto& [typed, cleaned] : cases) {
        EXPECT_EQ(CleanName(typed), cleaned) << typed;
    }
}

TEST(NameCleaningTest, IdentifiersAreEightHexDigits) {
    EXPECT_TRUE(IsDeviceId("0a1b2c3d"));
    EXPECT_TRUE(IsRunId("0a1b2c3d"));
    // A run identifier may be empty; a device identifier may not, as the first bad value below
    // shows.
    EXPECT_TRUE(IsRunId(""));
    for (const char* bad : {"", "0a1b2c3", "0a1b2c3d4", "0a1b2c3g", "0a1b 2c3"}) {
        EXPECT_FALSE(IsDeviceId(bad)) << bad;
    }
}

}  // namespace
}  // namespace vf::server
