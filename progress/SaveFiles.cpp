#include "progress/SaveFiles.h"

#include "core/World.h"

namespace vf {

void SaveFiles::DeleteSaveFile() {
    // An ended run leaves no backup behind that a later damaged save could fall back to.
    World::Current().GetEngine().Files().Delete(SaveFileName);
    World::Current().GetEngine().Files().Delete(BackupFileName);
}

}  // namespace vf
