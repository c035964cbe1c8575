// The top-level folders must include each other one way only: plain records at the bottom, the
// run controller and the scenes at the top. This scans the source tree's #include lines, so a
// new include that closes a loop fails here with the loop and a file behind each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// For each folder, the folders it includes, each with one file that does.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

bool Scanned(const fs::path& folder) {
    const std::string name = folder.filename().string();
    return !name.empty() && name[0] != '.' && name.rfind("build", 0) != 0;
}

bool IsSource(const fs::path& file) {
    const auto ext = file.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}

FolderGraph ReadGraph(const fs::path& root) {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.is_directory() && Scanned(entry.path())) {
            folders.insert(entry.path().filename().string());
        }
    }
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/)");
    FolderGraph graph;
    for (const std::string& folder : folders) {
        graph[folder];
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, include) && match[1] != folder &&
                    folders.contains(match[1])) {
                    graph[folder].emplace(match[1], fs::relative(entry.path(), root).string());
                }
            }
        }
    }
    return graph;
}

// A loop of folders as "a -> b (a/x.h) -> a (b/y.cpp)", or empty when there is none.
std::string FindCycle(const FolderGraph& graph) {
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string cycle;
    const auto visit = [&](const auto& self, const std::string& folder) -> bool {
        marks[folder] = Mark::Open;
        path.push_back(folder);
        for (const auto& [next, file] : graph.at(folder)) {
            if (marks[next] == Mark::Open) {
                auto it = std::find(path.begin(), path.end(), next);
                cycle = *it;
                for (; it != path.end(); ++it) {
                    const std::string to = std::next(it) == path.end() ? next : *std::next(it);
                    cycle += " -> " + to + " (" + graph.at(*it).at(to) + ")";
                }
                return true;
            }
            if (marks[next] == Mark::New && self(self, next)) {
                return true;
            }
        }
        path.pop_back();
        marks[folder] = Mark::Done;
        return false;
    };
    for (const auto& [folder, edges] : graph) {
        if (marks[folder] == Mark::New && visit(visit, folder)) {
            return cycle;
        }
    }
    return {};
}

TEST(IncludeCycleTest, TopLevelFoldersIncludeEachOtherOneWay) {
    const FolderGraph graph = ReadGraph(VELLUMFALL_SOURCE_DIR);
    // The scan found the tree: the game's folders are there and the run controller includes
    // the floor's rules.
    ASSERT_TRUE(graph.contains("core"));
    ASSERT_TRUE(graph.at("run").contains("explore"));
    EXPECT_EQ(FindCycle(graph), "");
}

// The check itself: a loop of two folders, and one of three behind a folder outside it.
class IncludeCycleFixtureTest : public ::testing::Test {
  protected:
    IncludeCycleFixtureTest()
        : root(fs::temp_directory_path() /
               ("vf-include-cycle-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(root);
    }
    ~IncludeCycleFixtureTest() override { fs::remove_all(root); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(IncludeCycleFixtureTest, ReportsTheLoopWithAFileBehindEachStep) {
    Write("low/A.h", "#pragma once\n#include <vector>\n");
    Write("high/B.h", "#include \"low/A.h\"\n");
    EXPECT_EQ(FindCycle(ReadGraph(root)), "");
    Write("low/A.cpp", "  #  include \"high/B.h\"\n");
    EXPECT_EQ(FindCycle(ReadGraph(root)), "high -> low (high/B.h) -> high (low/A.cpp)");
}

TEST_F(IncludeCycleFixtureTest, FindsALongerLoopAndIgnoresOwnAndUnknownFolders) {
    Write("top/T.cpp", "#include \"a/A.h\"\n#include \"top/T.h\"\n#include \"gtest/gtest.h\"\n");
    Write("a/A.h", "#include \"b/B.h\"\n");
    Write("b/B.h", "#include \"c/C.h\"\n");
    Write("c/C.h", "// #include \"top/T.h\" is not an include line\n");
    Write("build-dev/X.cpp", "#include \"top/T.h\"\n");
    EXPECT_EQ(FindCycle(ReadGraph(root)), "");
    Write("c/C.cpp", "#include \"a/A.h\"\n");
    EXPECT_EQ(FindCycle(ReadGraph(root)), "a -> b (a/A.h) -> c (b/B.h) -> a (c/C.cpp)");
}

}  // namespace
