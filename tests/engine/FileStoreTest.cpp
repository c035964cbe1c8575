/*
 * Exercises storage on disk in real temporary folders: a store that writes, reads and deletes
 * named files, and the choice of the folder that holds the game's data. A write goes to a ".tmp"
 * file beside the target, which is then renamed over it, so the old content survives a failure.
 * Each test makes its own folder and shares no files with the others.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/core/DataDirectory.h"
#include "engine/store/core/FileStore.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempDir;

engine::Bytes BytesOf(const std::string& s) {
    // The bytes are copied without a terminating zero, so "first" gives five.
    return {s.begin(), s.end()};
}

TEST(FileStoreTest, WritesReadsAndDeletes) {
    TempDir dir;
    engine::FileStore files(dir.Path());
    EXPECT_FALSE(files.Exists("floorInfo.dat"));
    EXPECT_FALSE(files.Read("floorInfo.dat").has_value());
    files.Delete("floorInfo.dat");  // nothing happens

    ASSERT_TRUE(files.WriteAtomically("floorInfo.dat", BytesOf("first")));
    // The second write meets an existing file and must replace it, not append to it.
    ASSERT_TRUE(files.WriteAtomically("floorInfo.dat", BytesOf("second")));
    EXPECT_EQ(files.Read("floorInfo.dat"), BytesOf("second"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "floorInfo.dat.tmp"));

    files.Delete("floorInfo.dat");
    EXPECT_FALSE(files.Exists("floorInfo.dat"));
}

TEST(FileStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    engine::FileStore files(dir.Path());
    ASSERT_TRUE(files.WriteAtomically("floorInfo.dat", BytesOf("the saved run")));
    // A folder where the temporary file must go makes the write fail before the rename.
    std::filesystem::create_directory(dir.Path() / "floorInfo.dat.tmp");
    std::string error;
    EXPECT_FALSE(files.WriteAtomically("floorInfo.dat", BytesOf("half a run"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(files.Read("floorInfo.dat"), BytesOf("the saved run"));
}

TEST(DataDirectoryTest, TheOverrideWinsAndIsCreated) {
    TempDir dir;
    // Two levels are missing, so the parent folder has to be created too.
    const auto chosen = dir.Path() / "nested" / "data";
    EXPECT_EQ(engine::ResolveDataDirectory(chosen), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST(DataDirectoryTest, FollowsXdgDataHome) {
    TempDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(engine::ResolveDataDirectory(std::nullopt), dir.Path() / "vellumfall");
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        // An empty variable is not the same as an unset one, so it is removed again.
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
