#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder the game keeps its files in: the --data-dir override, else
// $XDG_DATA_HOME/vellumfall, else ~/.local/share/vellumfall. Created when missing.
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& override);

}  // namespace engine
