/*
 * Reads a replay file whole, has PlayReplayBytes play it and turns the verdict into text and an
 * exit status; out gets nothing unless the replay held to its end.
 */
#include "platform/replay/ReplayReport.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace vf::replay {

int ReportReplayFile(const std::filesystem::path& file, std::ostream& out, std::ostream& errors,
                     const AssetFolder& assets) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors << "Cannot read " << file.string() << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const auto verdict = PlayReplayBytes(bytes, assets);
    if (!verdict.played) {
        errors << "The replay does not hold: " << verdict.error << "\n";
        return 1;
    }
    const auto& result = verdict.result;
    // Sixteen hex digits and the closing null. Leading zeros are kept, so a hash of 255 prints as
    // 00000000000000ff and hashes line up for comparing.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(verdict.hash));
    out << "score " << result.score << "\nfloor " << result.floor << "\ngold " << result.gold
        << "\nencounters " << result.encounters << "\nwon " << (result.didWin ? "yes" : "no")
        << "\nhash " << hash << "\n";
    return 0;
}

}  // namespace vf::replay
