#pragma once
#include <string_view>

namespace vf::protocol {

// Well-formed UTF-8 without control characters other than tab, line feed and carriage return:
// what a run record, a database text column and a JSON answer carry without surprises.
bool IsCleanUtf8(std::string_view text);

}  // namespace vf::protocol
