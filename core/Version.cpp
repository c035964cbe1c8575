#include "core/Version.h"

#include "core/World.h"

namespace vf {

namespace {

// The one place the development mark is kept, so the label and the uploads never disagree.
struct DevelopmentEnvironment {
    bool on = false;
};

}  // namespace

bool IsDevelopmentEnvironment() {
    return World::Current().Instance<DevelopmentEnvironment>().on;
}

void SetDevelopmentEnvironment(bool development) {
    World::Current().Instance<DevelopmentEnvironment>().on = development;
}

std::string VersionText() {
    std::string version(GameVersion);
    return IsDevelopmentEnvironment() ? version + "-DEV" : version;
}

}  // namespace vf
