/*
 * Checks which origins the server's command line accepts and how repeated ones are collected. Each
 * parse builds a fresh CLI11 parser bound to the fixture's one settings object, so what a parse
 * stored stays there until a test resets it. The key and certificate options both name a small
 * file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "server/ServerSettings.h"
#include "server/support/TempDir.h"

namespace vf::server {
namespace {

// Parses the server's command line with a stand-in certificate and key.
class ServerSettingsTest : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the file is written out before a
    // test parses.
    void SetUp() override { std::ofstream(file) << "stand-in"; }

    // Whether the line parses; the settings keep what it set.
    bool Parse(std::vector<std::string> extra) {
        CLI::App app;
        AddServerOptions(app, settings);
        std::vector<std::string> args{"--key", file.string(), "--cert", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // CLI11 takes a vector of arguments last first. Without the reversal each value would come
        // before its option name.
        std::reverse(args.begin(), args.end());
        try {
            app.parse(args);
            return true;
        } catch (const CLI::ParseError&) {
            return false;
        }
    }

    testing::TempDir folder;
    // Built from `folder`, so it must stay declared after it.
    std::filesystem::path file = folder.path / "pem";
    ServerSettings settings;
};

TEST_F(ServerSettingsTest, AllowsOnlyPlainOriginsForPagesElsewhere) {
    struct Case {
        const char* origin;
        bool accepted;
    };
    for (const Case& c :
         {Case{"https://play.example.org", true}, Case{"http://127.0.0.1:8080", true},
          Case{"*", false}, Case{"https://*.example.org", false},
          Case{"https://play.example.org/", false}, Case{"https://play.example.org/game", false},
          Case{"play.example.org", false}, Case{"ftp://play.example.org", false},
          Case{"https://", false}, Case{"https://user@play.example.org", false}}) {
        SCOPED_TRACE(c.origin);
        // Clears what the previous case stored, since the settings outlive each parse.
        settings = {};
        EXPECT_EQ(Parse({"--allow-origin", c.origin}), c.accepted);
    }
}

TEST_F(ServerSettingsTest, KeepsEveryOriginGivenAndNoneByDefault) {
    ASSERT_TRUE(Parse({}));
    EXPECT_TRUE(settings.allowedOrigins.empty());
    ASSERT_TRUE(Parse(
        {"--allow-origin", "https://a.example.org", "--allow-origin", "https://b.example.org"}));
    EXPECT_EQ(settings.allowedOrigins,
              (std::vector<std::string>{"https://a.example.org", "https://b.example.org"}));
}

}  // namespace
}  // namespace vf::server
