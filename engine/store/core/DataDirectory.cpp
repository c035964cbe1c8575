/*
 * Takes the first source that is present, counting an environment variable that is set but empty
 * as absent, then creates the folder and ignores any failure, so the returned path is not
 * guaranteed to exist.
 */
#include "engine/store/core/DataDirectory.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path dir;
    if (override) {
        dir = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "vellumfall";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "vellumfall";
    } else {
        dir = std::filesystem::current_path() / "vellumfall-data";
    }
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

}  // namespace engine
