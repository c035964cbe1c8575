#pragma once
#include <string>

namespace vf {

// The text with its ASCII letters in lower case, as card texts quote other cards and actions.
std::string LowerCase(std::string text);

}  // namespace vf
