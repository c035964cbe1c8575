/*
 * Checks how a form body is split into a multimap of decoded fields, so a repeated name keeps both
 * values.
 */
#include "server/FormDecoding.h"

#include <gtest/gtest.h>

namespace vf::server {
namespace {

using Fields = std::multimap<std::string, std::string>;

// A percent sign without two hex digits after it stays as written, and an empty part between
// ampersands adds no field.
TEST(FormDecodingTest, DecodesWhatTheGamesFormEncodingWrites) {
    const struct {
        std::string body;
        Fields fields;
    } cases[] = {
        {"name=Bob+the-Great&info=%3Ca+x%3D%221%22%3E%26%C3%A9&b=",
         {{"name", "Bob the-Great"}, {"info", "<a x=\"1\">&é"}, {"b", ""}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
        {"&&flag&x=%41%4a%4A", {{"flag", ""}, {"x", "AJJ"}}},
        {"bad=%zz%4&end=%", {{"bad", "%zz%4"}, {"end", "%"}}},
        {"nl=%0A%00", {{"nl", std::string("\n\0", 2)}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeForm(c.body), c.fields) << c.body;
    }
}

}  // namespace
}  // namespace vf::server
