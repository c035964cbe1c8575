/*
 * Sends the process's error stream into a file, writes before, during and after the life of a
 * QuietStderr, and compares what reached the file.
 */
#include "platform/sdl/QuietStderr.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestEngine.h"

namespace {

// The error stream goes to a file for the test's length, then back where it went.
struct CapturedStderr {
    // dup keeps a second descriptor on the old target, because the dup2 below closes the original
    // one.
    explicit CapturedStderr(const std::string& file) : saved(dup(STDERR_FILENO)) {
        const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDERR_FILENO);
        close(out);
    }
    ~CapturedStderr() {
        // Text still held in stdio's buffer would otherwise go to the restored stream instead of
        // the file.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    int saved;
};

TEST(QuietStderr, DropsWhatIsWrittenWhileItLivesAndThenLetsTheStreamThrough) {
    testing_support::TempDir dir;
    const std::string file = (dir.Path() / "stderr.txt").string();
    {
        CapturedStderr captured(file);
        std::fputs("before\n", stderr);
        {
            vf::QuietStderr quiet;
            std::fputs("ALSA lib pcm.c: Unknown PCM default\n", stderr);
            const char raw[] = "raw\n";
            // write bypasses stdio, so the descriptor itself is tested too. sizeof counts the
            // closing null, hence 5 - 1 = 4 bytes.
            ASSERT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), 4);
        }
        std::fputs("after\n", stderr);
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "before\nafter\n");
}

}  // namespace
