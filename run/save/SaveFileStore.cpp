/*
 * Keeps the run's save and one backup on disk. A write seals the graph, gives the current save a
 * second name as the backup if asked, then replaces the save atomically. A read tries the save
 * first and the backup second, renaming whatever does not decode so that it neither blocks the
 * next read nor gets lost.
 */
#include "run/save/SaveFileStore.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/store/core/FileStore.h"
#include "run/SaveGame.h"
#include "run/save/SaveCodec.h"

namespace vf::save {

namespace fs = std::filesystem;

namespace {

// Looks at the name itself without following links, so a folder or a dangling link counts as
// occupied too.
bool Occupied(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found &&
           fs::symlink_status(path, ignored).type() != fs::file_type::none;
}

}  // namespace

bool SaveFileStore::Exists() const {
    return files_.Exists(kFileName);
}

bool SaveFileStore::AnyThere() const {
    return Occupied(files_.PathOf(kFileName)) || Occupied(files_.PathOf(kBackupName));
}

bool SaveFileStore::Write(const SaveGame& save, std::string* error,
                          engine::Durability durability) const {
    return WriteGraph(EncodeGraph(save), error, durability, Backup::KeepPrevious);
}

bool SaveFileStore::WriteGraph(std::vector<std::uint8_t> graph, std::string* error,
                               engine::Durability durability, Backup backup) const {
    // Sealed before any file is touched, so an exception here leaves both the save and the backup
    // as they were.
    const auto bytes = SealGraph(std::move(graph), keys_);
    if (backup == Backup::KeepPrevious) {
        // Has to run before the write, since afterwards the save's name no longer leads to the
        // previous file.
        KeepBackup();
    }
    return files_.WriteAtomically(kFileName, bytes, error, durability);
}

// The backup is a second name for the current file, so keeping it copies nothing; the write
// that follows puts a new file under the save's name and leaves the backup's untouched.
void SaveFileStore::KeepBackup() const {
    if (!Exists()) {
        return;
    }
    // A hard link cannot be made over an existing name, so it is made under a spare one and then
    // renamed onto the backup. The old backup stays in place until that rename.
    const fs::path link = files_.PathOf(std::string(kBackupName) + ".link");
    std::error_code failed;
    // Clears a link left by an interrupted attempt, which would make the next call fail.
    fs::remove(link, failed);
    fs::create_hard_link(files_.PathOf(kFileName), link, failed);
    if (failed) {
        // Where no hard link can be made, the backup is written as a real copy instead.
        if (auto bytes = files_.Read(kFileName, nullptr, kMaxBytes)) {
            files_.WriteAtomically(kBackupName, *bytes);
        }
        return;
    }
    fs::rename(link, files_.PathOf(kBackupName), failed);
    if (failed) {
        fs::remove(link, failed);
    }
}

// Turns both kinds of failure, a file that cannot be read and bytes that do not decode, into null
// with the reason in why.
std::shared_ptr<SaveGame> SaveFileStore::TryRead(const std::string& name, std::string* why) const {
    std::string error;
    const auto bytes = files_.Read(name, &error, kMaxBytes);
    if (!bytes) {
        *why = error;
        return nullptr;
    }
    try {
        return DecodeSave(*bytes, keys_);
    } catch (const std::exception& failure) {
        *why = failure.what();
        return nullptr;
    }
}

// Counts up from 1 to a free name, so with "-1" taken the file becomes "-2" and earlier ones are
// kept. If the rename fails the old name is returned, and the log then still says where the file
// is.
std::string SaveFileStore::SetAside(const std::string& name) const {
    for (int n = 1;; ++n) {
        const std::string aside = name + ".unreadable-" + std::to_string(n);
        std::error_code failed;
        if (Occupied(files_.PathOf(aside))) {
            continue;
        }
        fs::rename(files_.PathOf(name), files_.PathOf(aside), failed);
        return failed ? name : aside;
    }
}

SaveFileStore::Loaded SaveFileStore::Read() const {
    std::string why;
    bool setAside = false;
    if (Occupied(files_.PathOf(kFileName))) {
        if (auto save = TryRead(kFileName, &why)) {
            return {std::move(save), SavedRun::Continuable};
        }
        const std::string kept = SetAside(kFileName);
        log_.Error("The saved run could not be read (" + why + "); it is kept as " +
                   files_.PathOf(kept).string());
        setAside = true;
    }
    if (!Occupied(files_.PathOf(kBackupName))) {
        // None means that nothing stood at either name. Once a damaged save has been moved aside
        // and there is no backup, this read reports Unreadable and the next one None.
        return {nullptr, setAside ? SavedRun::Unreadable : SavedRun::None};
    }
    if (auto save = TryRead(kBackupName, &why)) {
        log_.Warning("Continuing the saved run from its backup " +
                     files_.PathOf(kBackupName).string());
        // The bytes are copied back under the save's name and the backup stays. The result of the
        // write is not checked, as the run is already in memory.
        if (auto bytes = files_.Read(kBackupName, nullptr, kMaxBytes)) {
            files_.WriteAtomically(kFileName, *bytes);
        }
        return {std::move(save), SavedRun::Continuable};
    }
    const std::string kept = SetAside(kBackupName);
    log_.Error("The backup of the saved run could not be read either (" + why +
               "); it is kept as " + files_.PathOf(kept).string());
    return {nullptr, SavedRun::Unreadable};
}

}  // namespace vf::save
