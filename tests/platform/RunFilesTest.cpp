// The run's files under faults: a game killed at the end of a run, damaged, missing, oversized
// or hostile save files, and a preferences file that is locked or of another shape. Each case
// plays one session on a prepared data folder, then opens the next as a player would, and checks
// what the menu shows and that nothing the player owns is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/NoiseMaker.h"
#include "content/Player.h"
#include "core/StoredPreferences.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "progress/PastRun.h"
#include "run/GameManager.h"
#include "support/TestEngine.h"
#include "ui/MainMenuManager.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// One session of the game on a data folder that outlives it.
struct Session {
    // The options come from a lambda called on the spot because `game` has to be built in the
    // initializer list. The floor commands are added in the body, once both `game` and `driver`
    // exist.
    explicit Session(const fs::path& data)
        : game([&] {
              vf::SessionOptions options;
              options.seed = 5;
              options.dataDirectory = data;
              options.printFrom = engine::LogLevel::Exception;
              return options;
          }()) {
        vf::AddFloorCommands(driver);
    }
    // Commands and answers pass through text, as they would from outside the program. An answer
    // that is not JSON makes `parse` throw, which fails the running test.
    Json Ask(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
    void Advance(double seconds) { Ask({{"cmd", "advance"}, {"seconds", seconds}}); }
    bool Shown(const std::string& entity) {
        const Json state = Ask({{"cmd", "state"}});
        for (const auto& e : state["entities"]) {
            if (e["name"] == entity) {
                return true;
            }
        }
        return false;
    }
    // A run on the first floor with this much gold, saved as a battle start saves it.
    void SaveRunWithGold(int gold) {
        // A run is started only when there is none, so a second call saves the same run again.
        // Calling this with 40 and then 41 leaves 41 in the save and 40 in the backup, and the
        // cases below tell the two files apart that way.
        if (vf::GameManager::Instance() == nullptr) {
            ASSERT_TRUE(Ask({{"cmd", "run"}, {"seed", 5}}).value("ok", false));
        }
        vf::Player::GetInstance().gold = gold;
        ASSERT_TRUE(vf::GameManager::Instance()->SaveToFile());
    }

    // `game` must stay declared before `driver`: the driver is built from it and, as members are
    // destroyed in reverse order, goes first.
    vf::GameSession game;
    vf::Driver driver{game};
};

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails instead of throwing.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens a connection of its own and returns the result code of the statements, not of the opening.
// `sqlite3_open` creates a database that is missing, so a wrong path shows up as an SQL error
// about the table.
int RunSql(const fs::path& database, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}

// The files beside the save whose names start with this.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& start) {
    // A directory is listed in no fixed order, so a caller that wants one particular file must
    // first check that exactly one was found.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(start)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The folder belongs to the whole test, not to one case of the table, which is why the loop below
// empties it before each case.
struct RunFilesTest : ::testing::Test {
    testing_support::TempDir data;
    fs::path Save() const { return data.Path() / "floorInfo.dat"; }
    fs::path Backup() const { return data.Path() / "floorInfo.dat.bak"; }
    fs::path Preferences() const { return data.Path() / "preferences.db"; }
};

TEST_F(RunFilesTest, EachFaultLeavesTheMenuTruthfulAndLosesNothing) {
    struct Case {
        const char* name;
        // Plays the first session and damages the folder as the fault would.
        std::function<void(RunFilesTest&, Session&)> fault;
        // What the next session's menu shows, and the gold a continued run has.
        bool continueShown;
        bool unreadableNotice;
        // Compared only when Continue is shown; the cases that end without a run to continue give
        // 0 here.
        int continuedGold;
        // What must still be there, checked in the next session.
        std::function<void(RunFilesTest&)> kept;
    };
    const Case cases[] = {
        {"killed between recording the death and removing the save",
         [](RunFilesTest&, Session& s) {
             s.SaveRunWithGold(40);
             // The session closes right after the record is written, with the save still in the
             // folder. The next session has to notice that this run is over and drop both files
             // without recording it a second time.
             vf::PastRun::RecordLostRun(0);
         },
         false, false, 0,
         [](RunFilesTest& t) {
             EXPECT_EQ(vf::PastRun::LoadAllByDate().size(), 1u) << "recorded once, not lost";
             EXPECT_FALSE(fs::exists(t.Save()));
             EXPECT_FALSE(fs::exists(t.Backup()));
         }},
        {"a death in the tutorial while another run is saved",
         [](RunFilesTest&, Session& s) {
             s.SaveRunWithGold(40);
             ASSERT_TRUE(s.Ask({{"cmd", "run"}, {"tutorial", true}}).value("ok", false));
             // The run that is lost here is the tutorial, so the saved run with 40 gold must stay
             // and still be offered.
             vf::PastRun::RecordLostRun(0);
         },
         true, false, 40,
         [](RunFilesTest&) { EXPECT_EQ(vf::PastRun::LoadAllByDate().size(), 1u); }},
        {"the save missing beside a good backup",
         [](RunFilesTest& t, Session& s) {
             s.SaveRunWithGold(40);
             s.SaveRunWithGold(41);
             // Only the backup with 40 gold is left. Continuing with 41 would mean the gold came
             // from somewhere other than the backup.
             fs::remove(t.Save());
         },
         true, false, 40, [](RunFilesTest&) {}},
        {"a folder at the save's name beside a good backup",
         [](RunFilesTest& t, Session& s) {
             s.SaveRunWithGold(40);
             s.SaveRunWithGold(41);
             fs::remove(t.Save());
             fs::create_directory(t.Save());
             // The file inside shows that the folder is moved aside whole, with its contents, and
             // not deleted to make room for the save.
             std::ofstream(t.Save() / "note.txt") << "mine";
         },
         true, false, 40,
         [](RunFilesTest& t) {
             EXPECT_EQ(Contents(t.data.Path() / "floorInfo.dat.unreadable-1" / "note.txt"), "mine");
             EXPECT_TRUE(fs::is_regular_file(t.Save())) << "the backup became the save";
         }},
        {"the save and its backup both unreadable",
         [](RunFilesTest& t, Session& s) {
             s.SaveRunWithGold(40);
             s.SaveRunWithGold(41);
             // The two files get different texts so that each one set aside can be matched to the
             // name it had.
             std::ofstream(t.Save(), std::ios::trunc) << "damaged";
             std::ofstream(t.Backup(), std::ios::trunc) << "damaged too";
         },
         false, true, 0,
         [](RunFilesTest& t) {
             EXPECT_EQ(Contents(t.data.Path() / "floorInfo.dat.unreadable-1"), "damaged");
             EXPECT_EQ(Contents(t.data.Path() / "floorInfo.dat.bak.unreadable-1"), "damaged too");
         }},
        {"a link at the temporary name",
         [](RunFilesTest& t, Session& s) {
             std::ofstream(t.data.Path() / "elsewhere.txt") << "not the game's";
             // The link is in place before the first save. A save that wrote through it would
             // replace the text of `elsewhere.txt`, which is what the later check looks for.
             fs::create_symlink(t.data.Path() / "elsewhere.txt",
                                t.data.Path() / "floorInfo.dat.tmp");
             s.SaveRunWithGold(40);
         },
         true, false, 40,
         [](RunFilesTest& t) {
             EXPECT_EQ(Contents(t.data.Path() / "elsewhere.txt"), "not the game's");
         }},
        {"an oversized save beside a good backup",
         [](RunFilesTest& t, Session& s) {
             s.SaveRunWithGold(40);
             s.SaveRunWithGold(41);
             // 17 * 1024 * 1024 is 17825792 bytes, over the limit of 16777216 that the message
             // names. Growing the file keeps the good save at its front, so the size is what is
             // wrong with it.
             fs::resize_file(t.Save(), 17 * 1024 * 1024);
             std::vector<std::string> errors;
             auto& log = s.game.GetEngine().GetLog();
             // The listener holds a reference to the local `errors`, so it must be removed before
             // this function ends, while the session and its log live on.
             const auto listening = log.AddListener([&errors](const engine::LogEntry& entry) {
                 if (entry.level == engine::LogLevel::Error) {
                     errors.push_back(entry.message);
                 }
             });
             EXPECT_TRUE(vf::GameManager::CanLoadFromFile()) << "from the backup";
             log.RemoveListener(listening);
             ASSERT_EQ(errors.size(), 1u);
             EXPECT_NE(errors[0].find("bytes, more than the 16777216"), std::string::npos)
                 << "refused before it was read: " << errors[0];
         },
         true, false, 40,
         [](RunFilesTest& t) {
             EXPECT_EQ(fs::file_size(t.data.Path() / "floorInfo.dat.unreadable-1"),
                       17u * 1024 * 1024)
                 << "kept aside, unread";
         }},
        {"preferences locked by another program during play",
         [](RunFilesTest& t, Session& s) {
             sqlite3* other = nullptr;
             sqlite3_open(t.Preferences().c_str(), &other);
             // The exclusive transaction is opened before the save, the mute and the lost run, so
             // that their writes to the preferences all meet the lock.
             ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             s.SaveRunWithGold(40);
             vf::NoiseMaker::Instance().ToggleMute();
             vf::PastRun::RecordLostRun(0);
             s.Advance(1);
             EXPECT_TRUE(vf::NoiseMaker::Instance().IsMuted()) << "the session goes on";
             // The lock is given up while the session is still open, and the short advance after
             // it lets the game run on before it closes. The next session then expects both the
             // mute and the lost run to have been kept.
             sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
             sqlite3_close(other);
             s.Advance(0.1);
         },
         false, false, 0,
         [](RunFilesTest&) {
             EXPECT_TRUE(vf::NoiseMaker::Instance().IsMuted());
             EXPECT_EQ(vf::PastRun::LoadAllByDate().size(), 1u);
         }},
        {"a preferences table of another shape",
         [](RunFilesTest& t, Session& s) {
             s.SaveRunWithGold(40);
             ASSERT_EQ(RunSql(t.Preferences(),
                              "DROP TABLE preferences; CREATE TABLE preferences "
                              "(name TEXT, value TEXT); INSERT INTO preferences "
                              "VALUES ('IsBishopUnlocked', '1');"),
                       SQLITE_OK);
         },
         true, false, 40,
         [](RunFilesTest& t) {
             // The name set aside ends in something this test does not fix, so it is found by its
             // start. The query then shows that the old table can still be read there.
             const auto aside = FilesStartingWith(t.data.Path(), "preferences.db.unreadable-");
             ASSERT_EQ(aside.size(), 1u) << "moved aside, not used";
             EXPECT_EQ(RunSql(aside[0], "SELECT value FROM preferences;"), SQLITE_OK);
             EXPECT_FALSE(vf::StoredPreferences::Current().IsClassUnlocked(2))
                 << "nothing read from the table of another shape";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a backup or an `.unreadable-1` left by one case would change what the next
        // one finds and the numbers its files get.
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            fs::remove_all(entry.path());
        }
        {
            // The inner block destroys the first session before the next one opens the same
            // folder. An ASSERT that fails inside `fault` leaves only that function, so the checks
            // below still run.
            auto first = std::make_unique<Session>(data.Path());
            c.fault(*this, *first);
        }
        Session next(data.Path());
        next.Advance(0.5);
        EXPECT_EQ(next.Shown(vf::MainMenuManager::UnreadableSaveName), c.unreadableNotice);
        next.Ask({{"cmd", "tap"}, {"entity", "PlayButton"}});
        next.Advance(0.6);
        ASSERT_EQ(next.Shown("ContinueButton"), c.continueShown);
        // Runs after the menu has looked at the files but before Continue is tapped, so the save
        // made at the end of the loop cannot alter what is checked.
        c.kept(*this);
        if (c.continueShown) {
            next.Ask({{"cmd", "tap"}, {"entity", "ContinueButton"}});
            next.Advance(1.1);
            ASSERT_EQ(next.Ask({{"cmd", "state"}})["scene"], "Floor");
            EXPECT_EQ(vf::Player::GetInstance().gold, c.continuedGold);
            EXPECT_TRUE(vf::GameManager::Instance()->SaveToFile()) << "and it saves again";
        }
    }
}

}  // namespace
