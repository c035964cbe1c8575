#pragma once
#include <string>
#include <string_view>

namespace vf::server {

// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Well-formed UTF-8 without control characters other than tab, line feed and carriage return:
// what a database text column and a JSON reply carry without surprises.
bool IsCleanUtf8(std::string_view text);

}  // namespace vf::server
