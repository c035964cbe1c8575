#pragma once
#include <string>
#include <string_view>

namespace vf {

// The name a score is submitted with when the player skips naming it.
inline constexpr const char* AnonymousName = "(anon)";

// The typed name with every character other than a-z, A-Z, 0-9, the space and the hyphen
// taken out (bytes of other scripts included).
std::string CleanName(std::string_view typed);

}  // namespace vf
