#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Files in the game's data folder. Writes replace the old file atomically: a temporary file is
// written and flushed to disk, then renamed over it, so a crash or a full disk never leaves half a
// file behind.
class FileStore {
  public:
    explicit FileStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path PathOf(const std::string& name) const { return directory_ / name; }

    bool Exists(const std::string& name) const;
    // Nothing happens when the file is not there.
    void Delete(const std::string& name) const;
    // The whole file, or nothing when it cannot be read; error says why.
    std::optional<Bytes> Read(const std::string& name, std::string* error = nullptr) const;
    // False (with the reason in error) when the file could not be written; the old one stays.
    bool WriteAtomically(const std::string& name, const Bytes& data,
                         std::string* error = nullptr) const;

  private:
    std::filesystem::path directory_;
};

}  // namespace engine
