#pragma once
#include <map>
#include <string>
#include <string_view>

namespace vf::server {

// The fields of a URL-encoded form or query ("a=1&b=x+y"), each name and value decoded ("+" a
// space, "%XX" a byte; a "%" not followed by two hexadecimal digits stands for itself). Empty
// pieces are skipped; a piece without "=" is a name with an empty value.
std::multimap<std::string, std::string> DecodeForm(std::string_view text);

}  // namespace vf::server
