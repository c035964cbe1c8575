// The summary's chart, drawn by gnuplot into a folder whose name would break a script that
// quoted it.
#include "platform/bot/Chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TestEngine.h"

namespace {

TEST(ChartTest, APngIsDrawnWhateverTheFolderIsCalled) {
    testing_support::TempDir base;
    // With both kinds of quote, a semicolon and spaces in the name, neither quoting style could
    // carry it unescaped.
    const auto folder = base.Path() / "it's a \"run\"; rm -rf x";
    std::filesystem::create_directories(folder);
    vf::bot::Summary summary;
    vf::bot::RunRecord record;
    record.outcome = "died";
    record.floor = 4;
    summary.Add(record);
    ASSERT_EQ(vf::bot::DrawChart(summary, folder), "");
    std::ifstream png(folder / "chart.png", std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(png), {});
    // Stops before substr, which throws when its start lies beyond the end of the string.
    ASSERT_GT(head.size(), 8u);
    // A PNG starts with a byte that is no letter, so its name begins at index 1.
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The script text has to stay free of the path, so that no folder name can be read as gnuplot
    // commands.
    EXPECT_EQ(vf::bot::ChartScript().find(folder.string()), std::string::npos);
    std::ifstream rates(folder / "winrates.dat");
    std::string header;
    std::getline(rates, header);
    EXPECT_EQ(header, "class Normal One Two Final");
}

}  // namespace
