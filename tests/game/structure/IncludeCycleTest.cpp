// The top-level folders must include each other one way only: plain records at the bottom, the
// run controller and the scenes at the top. This scans the source tree's #include lines, so a
// new include that closes a loop fails here with the loop and a file behind each step, and one
// that reaches up the README's table of folders fails with the file that does it.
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

// The game's folders in the order the README's table lists them, from its first row through
// "ui/": the rows whose first cell is one top-level folder, such as "| `core/` | ... |".
std::vector<std::string> ReadStatedOrder(const fs::path& readme) {
    std::ifstream in(readme);
    const std::regex row(R"(^\|\s*`([a-z]+)/`\s*\|)");
    std::vector<std::string> order;
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, row)) {
            order.push_back(match[1]);
            if (order.back() == "ui") {
                break;
            }
        }
    }
    return order;
}

// Each include of a folder listed at or below the includer's row, as "low -> high (file)"; a
// folder outside the order may include anything.
std::vector<std::string> FindIncludesAgainstOrder(const FolderGraph& graph,
                                                  const std::vector<std::string>& order) {
    std::vector<std::string> wrong;
    for (std::size_t row = 0; row < order.size(); ++row) {
        const auto edges = graph.find(order[row]);
        if (edges == graph.end()) {
            continue;
        }
        for (const auto& [next, file] : edges->second) {
            const auto at = std::find(order.begin(), order.end(), next);
            if (at != order.end() && static_cast<std::size_t>(at - order.begin()) > row) {
                wrong.push_back(order[row] + " -> " + next + " (" + file + ")");
            }
        }
    }
    return wrong;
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

TEST(IncludeCycleTest, FoldersIncludeOnlyThoseAboveThemInTheReadmesTable) {
    const fs::path root = VELLUMFALL_SOURCE_DIR;
    const std::vector<std::string> order = ReadStatedOrder(root / "README.md");
    // The table was found whole: from the engine and the formats beside it up to the menus.
    ASSERT_GE(order.size(), 10u);
    EXPECT_EQ(order[0], "engine");
    EXPECT_EQ(order[1], "format");
    EXPECT_EQ(order.back(), "ui");
    const FolderGraph graph = ReadGraph(root);
    for (const std::string& folder : order) {
        EXPECT_TRUE(graph.contains(folder))
            << "the README lists " << folder << "/, not in the tree";
    }
    EXPECT_EQ(FindIncludesAgainstOrder(graph, order), std::vector<std::string>{});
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

TEST_F(IncludeCycleFixtureTest, ReportsEveryIncludeOfAFolderListedBelow) {
    Write("README.md",
          "| folder | what |\n|---|---|\n| `low/` | records |\n| `mid/` | rules |\n"
          "| `platform/web` | not one folder |\n| `ui/` | menus |\n| `app/` | after ui |\n");
    const std::vector<std::string> order = ReadStatedOrder(root / "README.md");
    EXPECT_EQ(order, (std::vector<std::string>{"low", "mid", "ui"}));
    Write("mid/M.h", "#include \"low/L.h\"\n");
    Write("ui/U.cpp", "#include \"mid/M.h\"\n#include \"app/A.h\"\n");
    Write("app/A.h", "#include \"ui/U.h\"\n");
    Write("low/L.h", "#pragma once\n");
    EXPECT_EQ(FindIncludesAgainstOrder(ReadGraph(root), order), std::vector<std::string>{})
        << "down the table, and a folder outside it, are free";
    Write("low/L.cpp", "#include \"ui/U.h\"\n#include \"mid/M.h\"\n");
    EXPECT_EQ(FindIncludesAgainstOrder(ReadGraph(root), order),
              (std::vector<std::string>{"low -> mid (low/L.cpp)", "low -> ui (low/L.cpp)"}));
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
