/*
 * Checks the escaping of text for the log: control characters and invalid UTF-8 become visible
 * escapes, printable UTF-8 stays.
 */
#include "server/LogText.h"

#include <gtest/gtest.h>

namespace vf::server {
namespace {

// A backslash is doubled, so a typed \n differs from an escaped line break. The NUL case passes
// its length, or the string would end early.
TEST(LogTextTest, EscapesWhatCouldForgeALineOrDriveATerminal) {
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"GET /vellumfall/v4/highscores", "GET /vellumfall/v4/highscores"},
        {"/x\nvellumfall-server: forged", "/x\\nvellumfall-server: forged"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x85", "c1 \\xc2\\x85"},
        {"not utf-8 \xff\xc3", "not utf-8 \\xff\\xc3"},
        {"back\\slash", "back\\\\slash"},
        {"Zoë 🙂", "Zoë 🙂"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeForLog(c.text), c.logged) << c.logged;
    }
}

}  // namespace
}  // namespace vf::server
