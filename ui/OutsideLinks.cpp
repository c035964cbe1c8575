/*
 * Maps each outside link to the environment variable that holds its address and reads that
 * variable anew on every call, so nothing is cached.
 */
#include "ui/OutsideLinks.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace vf {

namespace {

const char* SettingName(OutsideLink link) {
    switch (link) {
        case OutsideLink::Social:
            return "VELLUMFALL_SOCIAL_URL";
        case OutsideLink::Discord:
            return "VELLUMFALL_DISCORD_URL";
        case OutsideLink::Website:
            return "VELLUMFALL_WEBSITE_URL";
        case OutsideLink::Store:
            return "VELLUMFALL_STORE_URL";
    }
    return "";
}

}  // namespace

std::string LinkAddress(OutsideLink link) {
    const char* value = std::getenv(SettingName(link));
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty variables therefore look the same to callers.
    return value ? value : "";
}

void OpenLink(OutsideLink link, engine::Log& log) {
    const auto address = LinkAddress(link);
    if (address.empty()) {
        log.Warning(std::string("No address is set for ") + SettingName(link));
        return;
    }
    log.Info("Opening " + address);
}

}  // namespace vf
