/*
 * Logs each event and then appends it to a bounded queue held by the current world's single
 * instance.
 */
#include "core/Analytics.h"

#include "core/World.h"

namespace vf {

Analytics& Analytics::Instance() {
    return World::Current().Instance<Analytics>();
}

void Analytics::CustomEvent(const std::string& name, std::map<std::string, int> values) {
    std::string line = "analytics: " + name;
    for (const auto& [key, value] : values) {
        line += " " + key + "=" + std::to_string(value);
    }
    World::Current().GetEngine().GetLog().Info(line);
    events_.push_back({name, std::move(values)});
    // The 257th event pushes out the oldest, leaving 256.
    if (events_.size() > KeptEvents) {
        events_.pop_front();
    }
}

}  // namespace vf
