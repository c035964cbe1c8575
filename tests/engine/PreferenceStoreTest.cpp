#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/store/core/MemoryPreferenceStore.h"
#include "engine/store/sqlite/SqlitePreferenceStore.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempDir;

struct Sqlite {
    engine::Log log;
    std::vector<engine::LogEntry> entries;
    Sqlite() {
        log.AddListener([this](const engine::LogEntry& e) { entries.push_back(e); });
    }
    std::unique_ptr<engine::PreferenceStore> Open(const std::filesystem::path& path) {
        return std::make_unique<engine::SqlitePreferenceStore>(path, log);
    }
};

// Both stores must behave the same for the rules.
class PreferenceStoreKinds : public ::testing::TestWithParam<bool> {
  protected:
    std::unique_ptr<engine::PreferenceStore> Make() {
        if (GetParam()) {
            return sqlite.Open(dir.Path() / "prefs.db");
        }
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    TempDir dir;
    Sqlite sqlite;
};

TEST_P(PreferenceStoreKinds, KeepsIntegersAndStringsWithDefaults) {
    auto store = Make();
    EXPECT_FALSE(store->HasKey("IsVikingUnlocked"));
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 0);
    EXPECT_EQ(store->GetInt("IsVikingUnlocked", 7), 7);
    EXPECT_EQ(store->GetString("playername", "none"), "none");

    store->SetInt("IsVikingUnlocked", 1);
    store->SetString("playername", "Ada O'Brien; DROP TABLE preferences;--");
    EXPECT_TRUE(store->HasKey("IsVikingUnlocked"));
    EXPECT_EQ(store->GetInt("IsVikingUnlocked"), 1);
    EXPECT_EQ(store->GetString("playername"), "Ada O'Brien; DROP TABLE preferences;--");

    EXPECT_EQ(store->GetString("IsVikingUnlocked", "x"), "x") << "another kind reads as default";
    EXPECT_EQ(store->GetInt("playername", 3), 3);

    store->SetString("IsVikingUnlocked", "yes");
    EXPECT_EQ(store->GetInt("IsVikingUnlocked", 9), 9) << "the newer kind replaces the older";

    store->DeleteKey("playername");
    EXPECT_FALSE(store->HasKey("playername"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
    TempDir dir;
    Sqlite sqlite;
    {
        auto store = sqlite.Open(dir.Path() / "prefs.db");
        store->SetInt("CrusaderGlory", 2);
        store->SetString("pastRunList", std::string(5000, 'x'));
    }
    auto reopened = sqlite.Open(dir.Path() / "prefs.db");
    EXPECT_EQ(reopened->GetInt("CrusaderGlory"), 2);
    EXPECT_EQ(reopened->GetString("pastRunList").size(), 5000u);
    EXPECT_TRUE(sqlite.entries.empty());
}

TEST(SqlitePreferenceStoreTest, ACorruptDatabaseIsMovedAsideReportedAndReplaced) {
    TempDir dir;
    const auto path = dir.Path() / "prefs.db";
    {
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, just some bytes the disk left behind";
        junk << std::string(4096, '\x7f');
    }
    Sqlite sqlite;
    auto store = sqlite.Open(path);
    ASSERT_EQ(sqlite.entries.size(), 1u);
    EXPECT_EQ(sqlite.entries[0].level, engine::LogLevel::Warning);
    EXPECT_NE(sqlite.entries[0].message.find("moved aside"), std::string::npos);

    store->SetInt("isMuted", 1);
    EXPECT_EQ(store->GetInt("isMuted"), 1);

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("prefs.db.unreadable-")) {
            ++asideFiles;
        }
    }
    EXPECT_EQ(asideFiles, 1) << "the unreadable file is kept for inspection, not deleted";
}

}  // namespace
