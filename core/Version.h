#pragma once
#include <string>
#include <string_view>

namespace vf {

// The version players see and the server is told.
inline constexpr std::string_view GameVersion = "v4.5";

// Whether the current world is a development environment: its version reads "-DEV" wherever it
// shows or travels, and it sends no battle statistics. Sessions set it from the build type.
bool IsDevelopmentEnvironment();
void SetDevelopmentEnvironment(bool development);

// GameVersion, with "-DEV" in a development environment.
std::string VersionText();

}  // namespace vf
