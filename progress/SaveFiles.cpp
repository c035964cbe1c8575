#include "progress/SaveFiles.h"

#include "core/World.h"

namespace vf {

bool SaveFiles::CanLoadFromFile() {
    return World::Current().GetEngine().Files().Exists(SaveFileName);
}

void SaveFiles::DeleteSaveFile() {
    // An ended run leaves no backup behind that a later damaged save could fall back to.
    World::Current().GetEngine().Files().Delete(SaveFileName);
    World::Current().GetEngine().Files().Delete(BackupFileName);
}

}  // namespace vf
