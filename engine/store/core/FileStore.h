#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/core/Durability.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Files in the game's data folder. Writes replace the old file atomically: a temporary file is
// written (and, when the write must survive a power cut, synced to disk), then renamed over it,
// so a crash or a full disk never leaves half a file behind. The temporary file is always a new
// one: whatever stood at its name (a link planted there, a file left by a crash) is never followed
// or reused.
class FileStore {
  public:
    explicit FileStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path PathOf(const std::string& name) const { return directory_ / name; }

    bool Exists(const std::string& name) const;
    // Nothing happens when the file is not there.
    void Delete(const std::string& name) const;
    static constexpr std::uintmax_t NoLimit = std::numeric_limits<std::uintmax_t>::max();

    // The whole file, or nothing when it cannot be read, is no plain file or is larger than
    // maxBytes (refused before anything is read); error says why.
    std::optional<Bytes> Read(const std::string& name, std::string* error = nullptr,
                              std::uintmax_t maxBytes = NoLimit) const;
    // False (with the reason in error) when the file could not be written; the old one stays.
    bool WriteAtomically(const std::string& name, const Bytes& data, std::string* error = nullptr,
                         Durability durability = Durability::PowerCut) const;

  private:
    std::filesystem::path directory_;
};

}  // namespace engine
