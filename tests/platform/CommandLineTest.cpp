/*
 * Runs the built programs as child processes through a shell and checks their exit status,
 * standard output and standard error. Run writes the input to a file, redirects both output
 * streams to files and returns their contents in an Outcome. The refusal tests want a nonzero
 * status, a telling message and no output; the others want status 0 and look for expected
 * fragments in the answers. Input, outputs and game data live in the fixture's temporary folder.
 * Each Run overwrites the stream files, but an Outcome already returned holds its own copies.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Status is the exit code, or -1 when the command did not exit normally. Since -1 also counts as
// nonzero, a status check alone does not tell a refusal from a crash; the message check does.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that is missing or cannot be opened reads as an empty string, just like an empty file.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs one of the programs beside this test program with the arguments and standard input.
struct Programs : ::testing::Test {
    testing_support::TempDir folder;

    Outcome Run(const std::string& program, const std::string& arguments,
                const std::string& input = "") {
        // The link leads to the running test program, so its neighbours are found whatever the
        // working directory is.
        const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / program;
        // The unnamed stream closes at the end of this statement, so the input is flushed before
        // the shell opens the file.
        std::ofstream(folder.Path() / "in") << input;
        // The arguments go in unquoted for the shell to split, so callers put single quotes around
        // their own values, and no path may contain one. The variables apply to this one command:
        // they spare it a display and a sound device, and keep a leak report from changing its
        // exit status.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
            "SDL_AUDIODRIVER=dummy '" +
            exe.string() + "' " + arguments + " <'" + (folder.Path() / "in").string() + "' >'" +
            (folder.Path() / "out").string() + "' 2>'" + (folder.Path() / "err").string() + "'";
        // This blocks until the program ends, so both output files are complete when read. The
        // result is a wait status, which the macros below unpack.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder.Path() / "out"),
                Slurp(folder.Path() / "err")};
    }
    std::string DataDir() const { return "--data-dir '" + (folder.Path() / "data").string() + "'"; }
};

// The first seed has 20 digits, one more than the largest signed 64-bit number. The 500-digit seed
// must come back as its first 80 digits and an ellipsis.
TEST_F(Programs, BadCommandLinesAreRefusedNamingTheOptionTheValueAndTheRange) {
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"--seed 99999999999999999999",
         "--seed: \"99999999999999999999\" is not a whole number from 0 to 9223372036854775807"},
        {"--seed -1", "\"-1\" is not a whole number from 0 to"},
        {"--seed 12abc", "\"12abc\" is not a whole number"},
        {"--seed " + std::string(500, '9'), "\"" + std::string(80, '9') + "...\" is not"},
        {"--data-dir ''", "--data-dir: an empty name"},
        {"--assets ''", "--assets: an empty name"},
    };
    for (const auto& c : cases) {
        // The state command is there so that a game started by mistake would have something to
        // answer; empty output then means that none did.
        const auto outcome = Run("vellumfall-driver", c.arguments, "{\"cmd\":\"state\"}\n");
        EXPECT_NE(outcome.status, 0) << c.arguments;
        EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << "no game was started";
    }
}

// A wrong assets folder is refused by the driver and the window alike, in one line naming the
// folder and what it lacks (it was taken silently, and the game ran without pictures or sounds).
TEST_F(Programs, AWrongAssetsFolderIsRefusedNamingWhatItLacks) {
    const fs::path empty = folder.Path() / "empty";
    const fs::path partial = folder.Path() / "partial";
    fs::create_directories(empty);
    // This folder has the sound its index names but not the picture, so the check has to go past
    // the first entry to find the gap.
    fs::create_directories(partial / "sounds");
    std::ofstream(partial / "index.tsv") << "# composed\n"
                                         << "sound\tButton\tsounds/Button.wav\t0.06\n"
                                         << "picture\tUI/Panel\tatlas.png\t0\t0\t32\t32\n";
    std::ofstream(partial / "sounds" / "Button.wav") << "RIFF";
    const struct {
        fs::path assets;
        std::string error;
    } cases[] = {
        {folder.Path() / "nowhere", "is not a folder"},
        {empty, "holds no index.tsv"},
        {partial, "lacks \"atlas.png\", which its index.tsv names"},
    };
    for (const char* program : {"vellumfall-driver", "vellumfall"}) {
        for (const auto& c : cases) {
            const auto outcome = Run(program, "--assets '" + c.assets.string() + "' " + DataDir(),
                                     "{\"cmd\":\"state\"}\n");
            EXPECT_NE(outcome.status, 0) << program << " " << c.assets;
            // Only the first 70 characters of the path are compared, because a long value is
            // quoted in part.
            EXPECT_NE(outcome.err.find("--assets: \"" + c.assets.string().substr(0, 70)),
                      std::string::npos)
                << outcome.err;
            EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
            EXPECT_TRUE(outcome.out.empty()) << "no game was started";
        }
    }
}

TEST_F(Programs, TheLargestSeedPlaysAndEveryLineIsAnswered) {
    const auto outcome =
        Run("vellumfall-driver", "--seed 9223372036854775807 " + DataDir(),
            "{\"cmd\":\"battle\",\"foes\":[{\"name\":\"Rat\"}]}\n\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(line);
    }
    // The checks below index three answers, so a wrong count has to stop the test here. The blank
    // input line counts as one of the three.
    ASSERT_EQ(answers.size(), 3u) << outcome.out;
    EXPECT_NE(answers[0].find("\"ok\":true"), std::string::npos) << answers[0];
    EXPECT_NE(answers[1].find("an empty line"), std::string::npos) << answers[1];
    EXPECT_NE(answers[2].find("BattleArena"), std::string::npos);
}

TEST_F(Programs, TheDriverSaysWhenItSetsThePreferencesAside) {
    // The unreadable preferences must be in place before the program starts. It still has to exit
    // with 0 and reach the menu.
    fs::create_directories(folder.Path() / "data");
    std::ofstream(folder.Path() / "data" / "preferences.db") << std::string(4096, '\x7f');
    const auto outcome = Run("vellumfall-driver", DataDir(), "{\"cmd\":\"state\"}\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.err.find("vellumfall-driver: Preferences at"), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("moved aside"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.out.find("NewMenu"), std::string::npos);
}

TEST_F(Programs, TheWindowRefusesZeroFramesAndRunsEveryDriverCommand) {
    const fs::path window = fs::read_symlink("/proc/self/exe").parent_path() / "vellumfall";
    // The suite is built only beside the window, so a missing window is a broken build.
    ASSERT_TRUE(fs::exists(window)) << window;
    const auto zero = Run("vellumfall", "--frames 0 " + DataDir());
    // A shell that cannot find the program also returns nonzero, so the existence check above and
    // the message below give this one its meaning.
    EXPECT_NE(zero.status, 0);
    EXPECT_NE(zero.err.find("--frames: \"0\" is not a whole number from 1 to 216000"),
              std::string::npos)
        << zero.err;
    EXPECT_LT(zero.err.size(), 200u);

    const fs::path commands = folder.Path() / "commands.jsonl";
    std::ofstream(commands) << "{\"cmd\":\"cards\",\"class\":\"Nomad\"}\n"
                            << "{\"cmd\":\"battle\",\"foes\":[{\"name\":\"Rat\",\"level\":"
                               "1000000000}]}\n";
    const auto run =
        Run("vellumfall", "--frames 1 --commands '" + commands.string() + "' " + DataDir());
    // The second command is refused, yet the status stays 0: a bad command costs only an error
    // answer.
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string cards;
    std::string battle;
    std::getline(lines, cards);
    std::getline(lines, battle);
    EXPECT_NE(cards.find("\"deck\""), std::string::npos) << cards.substr(0, 200);
    EXPECT_NE(battle.find("is 1000000000; it must be a whole number from 1 to 100"),
              std::string::npos)
        << battle;
}

}  // namespace
