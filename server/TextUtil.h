#pragma once
#include <string>
#include <string_view>

namespace vf::server {

// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace vf::server
