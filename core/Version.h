#pragma once
#include <string_view>

namespace vf {

// The version players see and the server is told.
inline constexpr std::string_view GameVersion = "v4.5";

}  // namespace vf
