#pragma once
#include <string>
#include <string_view>

namespace vf::server {

// A text as it may go into the log: control characters, bytes that are not UTF-8 and the
// backslash are written as escapes (\n, \x1b, \\), so nothing a client sends can start a line
// of its own or drive a terminal.
std::string EscapeForLog(std::string_view text);

}  // namespace vf::server
