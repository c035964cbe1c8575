// The save file on disk: backups, unreadable files set aside, interrupted and killed writes.
#include "run/save/SaveFileStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/Player.h"
#include "dungeon/Floor.h"
#include "progress/SaveFiles.h"
#include "run/SaveGame.h"
#include "run/save/SaveCodec.h"
#include "support/TestWorld.h"

namespace {

using vf::save::SaveFileStore;
using vf::save::SaveKeys;
namespace fs = std::filesystem;

// A run as small as a run gets: one floor of four cells and a player without a library.
std::shared_ptr<vf::SaveGame> SmallRun(int gold) {
    auto save = std::make_shared<vf::SaveGame>();
    auto floor = std::make_shared<vf::Floor>();
    floor->MaxBound = 1;
    floor->GridEntries.resize(4);
    save->Floors.push_back(floor);
    save->AttachRunRecords();
    vf::Player& player = *save->PlayerState;
    player.deck.RestoreLibrary({});
    player.deck.treasureCards.clear();
    // Gold is the mark by which the tests tell one save from another.
    player.gold = gold;
    return save;
}

// The store and the helpers work on the same data directory, but the helpers go around the store:
// they can damage a file or look into it without triggering a backup or a recovery.
class SaveFileStoreTest : public ::testing::Test {
  protected:
    fs::path PathOf(const std::string& name) const { return env.dataDir.Path() / name; }
    std::vector<std::uint8_t> Bytes(const std::string& name) const {
        // The result is dereferenced unchecked, so the file must exist.
        return *env.engine->Files().Read(name);
    }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Decodes the named file directly. Reading through the store could fall back to the backup and
    // hide which file holds what.
    int GoldIn(const std::string& name) const {
        return vf::save::DecodeSave(Bytes(name), SaveKeys::Defaults())->PlayerState->gold;
    }
    // Counts over the whole log, so a test that wants the errors of one step clears env.log first.
    std::size_t Errors() const {
        std::size_t n = 0;
        for (const auto& entry : env.log) {
            n += entry.level == engine::LogLevel::Error ? 1 : 0;
        }
        return n;
    }

    // Must stay above the store: members are constructed in the order they are declared, and the
    // store is built from this world's files and log.
    testing_support::TestWorld env;
    SaveFileStore store{env.engine->Files(), env.engine->GetLog(), SaveKeys::Defaults()};
};

TEST_F(SaveFileStoreTest, EachWriteKeepsThePreviousSaveAsTheBackup) {
    ASSERT_TRUE(store.Write(*SmallRun(1), nullptr));
    EXPECT_FALSE(fs::exists(PathOf(SaveFileStore::kBackupName))) << "nothing to back up yet";
    // The second write moves gold 1 to the backup and the third replaces that with gold 2, so only
    // the save just before the current one is kept.
    ASSERT_TRUE(store.Write(*SmallRun(2), nullptr));
    ASSERT_TRUE(store.Write(*SmallRun(3), nullptr));
    EXPECT_EQ(GoldIn(SaveFileStore::kFileName), 3);
    EXPECT_EQ(GoldIn(SaveFileStore::kBackupName), 2);
    EXPECT_EQ(store.Read().save->PlayerState->gold, 3);
    // Deleting takes the backup as well; otherwise the next read could bring a finished run back.
    vf::SaveFiles::DeleteSaveFile();
    EXPECT_FALSE(store.Exists());
    EXPECT_FALSE(fs::exists(PathOf(SaveFileStore::kBackupName)));
    // An absent save is an ordinary state: nothing is returned and, as the next check shows, no
    // error is logged.
    EXPECT_EQ(store.Read().save, nullptr);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SaveFileStoreTest, AnUnreadableSaveIsSetAsideAndItsBackupOffered) {
    // After these two writes the save holds gold 2 and the backup gold 1, so a loaded gold of 1
    // can only come from the backup.
    ASSERT_TRUE(store.Write(*SmallRun(1), nullptr));
    ASSERT_TRUE(store.Write(*SmallRun(2), nullptr));
    auto flipped = Bytes(SaveFileStore::kFileName);
    flipped[1] ^= 0x20;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } damages[] = {{"zero length", {}},
                   {"truncated", {flipped.begin(), flipped.end() - 5}},
                   {"flipped", flipped},
                   {"random", std::vector<std::uint8_t>(333, 0xa5)}};
    // Kept outside the loop because the files set aside stay on disk: the four damages end up as
    // .unreadable-1 to .unreadable-4.
    int asides = 0;
    for (const auto& damage : damages) {
        env.log.clear();
        Put(SaveFileStore::kFileName, damage.bytes);
        // Reading also repairs: it moves the damaged file aside and puts the backup in its place.
        // The next round expects gold 1 again without a new write, so the recovery must not use
        // the backup up.
        const auto loaded = store.Read().save;
        ASSERT_NE(loaded, nullptr) << damage.name;
        EXPECT_EQ(loaded->PlayerState->gold, 1) << "the backup is offered: " << damage.name;
        EXPECT_EQ(Errors(), 1u) << damage.name;
        EXPECT_TRUE(env.Logged(engine::LogLevel::Error, "The saved run could not be read"));
        const auto aside =
            std::string(SaveFileStore::kFileName) + ".unreadable-" + std::to_string(++asides);
        EXPECT_EQ(Bytes(aside), damage.bytes) << "set aside, never deleted: " << damage.name;
        EXPECT_EQ(GoldIn(SaveFileStore::kFileName), 1) << "the backup is the save again";
    }
}

TEST_F(SaveFileStoreTest, WithNoReadableBackupNothingLoadsAndBothAreKept) {
    // No save was written before, so there is no backup to fall back on.
    Put(SaveFileStore::kFileName, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(store.Read().save, nullptr);
    EXPECT_EQ(Errors(), 1u);
    // Two writes are needed to have both a save and a backup to damage.
    ASSERT_TRUE(store.Write(*SmallRun(4), nullptr));
    ASSERT_TRUE(store.Write(*SmallRun(5), nullptr));
    Put(SaveFileStore::kFileName, {});
    Put(SaveFileStore::kBackupName, {9, 9, 9});
    EXPECT_EQ(store.Read().save, nullptr);
    // The first came from the read at the top, the second from the last one. The backup has a
    // numbering of its own, so it starts at 1.
    EXPECT_TRUE(fs::exists(PathOf("floorInfo.dat.unreadable-1")));
    EXPECT_TRUE(fs::exists(PathOf("floorInfo.dat.unreadable-2")));
    EXPECT_TRUE(fs::exists(PathOf("floorInfo.dat.bak.unreadable-1")));
}

// A write that the system stops after n bytes, for every n the file has: the old save stays.
TEST_F(SaveFileStoreTest, AWriteInterruptedAtAnyByteLeavesTheOldSaveWhole) {
    ASSERT_TRUE(store.Write(*SmallRun(1), nullptr));
    const auto old = Bytes(SaveFileStore::kFileName);
    const auto next = SmallRun(2);
    // The encoded size sets the loop's bound: with n running from 0 to size - 1, each limit is at
    // least one byte short of the whole file.
    const std::size_t size = vf::save::EncodeSave(*next, SaveKeys::Defaults()).size();
    // The loop makes one write per byte, so a large save would make this test very slow.
    ASSERT_LT(size, 64u * 1024) << "a small save";
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error the store can handle.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    std::size_t failed = 0;
    for (std::size_t n = 0; n < size; ++n) {
        rlimit limit = saved;
        // Only the soft limit is lowered, because an unprivileged process can raise that again up
        // to the hard limit.
        limit.rlim_cur = n;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        // The limit covers the whole process, so it is put back right after this call, before
        // anything else writes a file.
        const bool written = store.Write(*next, &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        failed += written ? 0 : 1;
        if (written || Bytes(SaveFileStore::kFileName) != old) {
            ADD_FAILURE() << "a write stopped after " << n << " bytes replaced the save";
            break;
        }
    }
    ::signal(SIGXFSZ, previous);
    // Every limit must have made the write fail; a write that claimed success at a short limit
    // would lower this count.
    EXPECT_EQ(failed, size);
    EXPECT_EQ(store.Read().save->PlayerState->gold, 1);
    ASSERT_TRUE(store.Write(*next, nullptr)) << "the next write goes through";
    EXPECT_EQ(store.Read().save->PlayerState->gold, 2);
}

// A game killed while it saves, again and again: whatever it was doing, a run loads.
TEST_F(SaveFileStoreTest, AGameKilledWhileSavingLeavesARunThatLoads) {
    const auto runs = std::vector{SmallRun(10), SmallRun(20)};
    // The kill comes after 3, 5, 7, 9 and 11 reported saves, so it falls at different points of
    // the child's work.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has its own copy of the store but shares the files on disk. It leaves through
        // _exit so that it never returns into the test framework.
        if (child == 0) {
            ::close(pipeFds[0]);
            for (int i = 0; i < 5000; ++i) {
                store.Write(*runs[i % 2], nullptr);
                const char done = 1;
                // One byte tells the parent that one more save is complete.
                if (::write(pipeFds[1], &done, 1) != 1) {
                    break;
                }
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // Let it finish a few saves, then kill it in the middle of the next ones.
        char done = 0;
        for (int saves = 0; saves < 3 + attempt * 2; ++saves) {
            // The parent has closed its copy of the write end, so if the child dies early this
            // returns 0 and the assertion fails instead of waiting forever.
            ASSERT_EQ(::read(pipeFds[0], &done, 1), 1);
        }
        ::kill(child, SIGKILL);
        // Waiting for the child ensures that it is gone, and no longer writing, before the files
        // are read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        const auto loaded = store.Read().save;
        ASSERT_NE(loaded, nullptr) << "attempt " << attempt;
        // Which of the two runs survives depends on the moment of the kill, so both are accepted.
        EXPECT_TRUE(loaded->PlayerState->gold == 10 || loaded->PlayerState->gold == 20);
    }
    // A kill must not even leave a damaged file for the store to recover from, as that would have
    // logged an error.
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
