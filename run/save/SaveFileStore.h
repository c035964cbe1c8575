#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/core/Durability.h"
#include "progress/SaveFiles.h"
#include "run/save/SaveKeys.h"

namespace engine {
class FileStore;
class Log;
}  // namespace engine

namespace vf {
class SaveGame;
}

namespace vf::save {

// The save file in the data folder, written so that no failure loses a run: each write
// replaces the file atomically, and a file that cannot be read is set aside under a new name
// rather than deleted. A write that must survive a power cut is synced to disk; one that need
// only survive the game's crash is not. A write keeps the previous save as the backup unless
// the caller leaves the backup as it is, as it does when the previous save was not synced: so
// the backup is always a save that reached the disk.
class SaveFileStore {
  public:
    static constexpr const char* kFileName = SaveFiles::SaveFileName;
    static constexpr const char* kBackupName = SaveFiles::BackupFileName;
    // A ten-floor run takes about 124 KB; anything past this is refused before it is read.
    static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;

    // A read of the save: the run, when one reads, and what the folder held.
    struct Loaded {
        std::shared_ptr<SaveGame> save;
        SavedRun state = SavedRun::None;
    };

    SaveFileStore(const engine::FileStore& files, engine::Log& log, SaveKeys keys)
        : files_(files), log_(log), keys_(keys) {}

    bool Exists() const;
    // Whether anything stands at the save's or the backup's name.
    bool AnyThere() const;
    // Writes the run; false with the reason in error when it could not, the old file intact.
    bool Write(const SaveGame& save, std::string* error,
               engine::Durability durability = engine::Durability::PowerCut) const;
    // What a write does with the backup.
    enum class Backup { KeepPrevious, Leave };
    // The same from the run's object graph as EncodeGraph gives it.
    bool WriteGraph(std::vector<std::uint8_t> graph, std::string* error,
                    engine::Durability durability, Backup backup) const;
    // The saved run, or none when there is none that reads. Whatever stands at the save's name
    // and does not read (a damaged or oversized file, a folder) is set aside and reported in one
    // line; the backup is offered instead when that reads, and becomes the save.
    Loaded Read() const;

  private:
    std::shared_ptr<SaveGame> TryRead(const std::string& name, std::string* why) const;
    // Moves an unreadable file to the first free name beside it; returns that name.
    std::string SetAside(const std::string& name) const;
    void KeepBackup() const;

    const engine::FileStore& files_;
    engine::Log& log_;
    SaveKeys keys_;
};

}  // namespace vf::save
