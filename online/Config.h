#pragma once
#include <string>

#include "core/Version.h"
#include "online/OnlineSettings.h"

namespace vf {

// The online services' settings and the device and run identifiers, for the current world.
class Config {
  public:
    // Replaces the settings of the current world.
    static void Apply(OnlineSettings settings);
    static const OnlineSettings& Settings();

    // The score server's base address, no trailing slash.
    static std::string GetServerBaseURL();
    static double TimeOut() { return Settings().timeoutSeconds; }
    static bool IsDevelopmentEnvironment() { return vf::IsDevelopmentEnvironment(); }
    // The feedback survey after the score entry screen is switched off in this build.
    static bool ShowFeedbackSurvey() { return false; }
    // "v4.5", with "-DEV" in a development environment.
    static std::string Version();

    // The device's identifier: made and stored on first use, the same ever after.
    static std::string GetDeviceID();
    // A new identifier for the run that starts now, stored.
    static std::string GenerateNewRunID();
    // The stored run identifier; empty when none was made.
    static std::string GetRunID();
    // Eight lowercase hexadecimal digits: the start of a new random GUID's text.
    static std::string NewGuid();
};

}  // namespace vf
