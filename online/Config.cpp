/*
 * Serves the online settings and identifiers of whichever world is current. The settings live in
 * the world's own instance, while the device and run identifiers go through the engine's
 * preference store, both made by NewGuid. The device identifier is made on demand, but the run
 * identifier changes here only through GenerateNewRunID.
 */
#include "online/Config.h"

#include <random>

#include "core/Version.h"
#include "core/World.h"
#include "online/OnlineKeys.h"

namespace vf {

namespace {

engine::PreferenceStore& Preferences() {
    return World::Current().GetEngine().Preferences();
}

}  // namespace

void Config::Apply(OnlineSettings settings) {
    World::Current().Instance<OnlineSettings>() = std::move(settings);
}

const OnlineSettings& Config::Settings() {
    return World::Current().Instance<OnlineSettings>();
}

std::string Config::GetServerBaseURL() {
    std::string base = Settings().serverBaseUrl;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

std::string Config::Version() {
    return VersionText();
}

std::string Config::GetDeviceID() {
    auto& preferences = Preferences();
    const std::string key = online_keys::DeviceID();
    // An empty stored value counts as missing and is replaced.
    if (!preferences.HasKey(key) || preferences.GetString(key).empty()) {
        preferences.SetString(key, NewGuid());
    }
    return preferences.GetString(key);
}

std::string Config::GenerateNewRunID() {
    const std::string id = NewGuid();
    Preferences().SetString(online_keys::RunID(), id);
    return id;
}

std::string Config::GetRunID() {
    return Preferences().GetString(online_keys::RunID());
}

std::string Config::NewGuid() {
    // Identifiers must differ between devices and runs, so they come from the system's
    // entropy, never from the game's seeded generators.
    static std::random_device entropy;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id(8, '0');
    const std::uint32_t bits = entropy();
    for (int i = 0; i < 8; ++i) {
        // Takes four bits at a time from the top, so 0x0012ABCD gives "0012abcd", leading zeros
        // kept.
        id[i] = Hex[(bits >> (28 - 4 * i)) & 0xF];
    }
    return id;
}

}  // namespace vf
