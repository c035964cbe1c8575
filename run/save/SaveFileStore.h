#pragma once
#include <memory>
#include <string>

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
// replaces the file atomically and keeps the previous save as a backup, and a file that cannot
// be read is set aside under a new name rather than deleted.
class SaveFileStore {
  public:
    static constexpr const char* kFileName = SaveFiles::SaveFileName;
    static constexpr const char* kBackupName = SaveFiles::BackupFileName;

    SaveFileStore(const engine::FileStore& files, engine::Log& log, SaveKeys keys)
        : files_(files), log_(log), keys_(keys) {}

    bool Exists() const;
    // Writes the run; false with the reason in error when it could not, the old file intact.
    bool Write(const SaveGame& save, std::string* error) const;
    // The saved run, or null when there is none that reads. An unreadable save is set aside and
    // reported in one line; its backup is offered instead when that reads, and becomes the save.
    std::shared_ptr<SaveGame> Load() const;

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
