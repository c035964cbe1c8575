#include "progress/SaveFiles.h"

#include "core/World.h"

namespace vf {

bool SaveFiles::CanLoadFromFile() {
    return World::Current().GetEngine().Files().Exists(SaveFileName);
}

void SaveFiles::DeleteSaveFile() {
    World::Current().GetEngine().Files().Delete(SaveFileName);
}

}  // namespace vf
