/*
 * Picks history replays out of a folder by file name and loads a whole file as raw bytes.
 */
#pragma once
// The replays a data folder's history keeps, as the game wrote them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "replay/ReplayRecorder.h"

namespace testing_support {

// Searches only the folder's top level and throws if it is missing; the paths come in no specified
// order.
inline std::vector<std::filesystem::path> HistoryReplayFiles(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(vf::replay::ReplayRecorder::HistoryPrefix) &&
            name.ends_with(vf::replay::ReplayRecorder::HistorySuffix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that could not be opened gives an empty vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
