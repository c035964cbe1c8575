#pragma once
#include <string>

namespace vf {

// What the data folder holds of a run in progress.
enum class SavedRun {
    None,
    // The save or its backup reads.
    Continuable,
    // Neither reads: what was there is kept aside, and the menu says so.
    Unreadable,
};

// The one way the menus and the end scenes ask about the run in progress on disk.
class SaveFiles {
  public:
    // The save file's name in the data folder.
    static constexpr const char* SaveFileName = "floorInfo.dat";
    // The previous good save, kept beside it by every write.
    static constexpr const char* BackupFileName = "floorInfo.dat.bak";

    // Removes the saved run and its backup; nothing happens when there is none.
    static void DeleteSaveFile();
};

}  // namespace vf
