/*
 * Checks command-line values before a game session uses them and turns the accepted ones into
 * session options. A validator accepts by returning an empty string and refuses by returning the
 * message to show. SessionArguments registers its options with these validators on the CLI11 app,
 * parsing fills its members through the references it handed over, and Options() copies them out.
 * The order is therefore construct, parse, then ask.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace vf {

namespace {

constexpr std::size_t QuotedLimit = 80;

// Shortens on a character boundary. When byte 80 is a UTF-8 continuation byte (10xxxxxx), the cut
// moves back to that character's first byte and drops it whole: a two-byte character at bytes 79
// and 80 gives a cut at 79.
std::string Quoted(const std::string& value) {
    if (value.size() <= QuotedLimit) {
        return "\"" + value + "\"";
    }
    std::size_t cut = QuotedLimit;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "\"" + value.substr(0, cut) + "...\"";
}

}  // namespace

CLI::Validator WholeNumberFrom(std::int64_t low, std::int64_t high) {
    // Built once and captured by value, because the validator is used after this call has
    // returned.
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, range](std::string& text) -> std::string {
            std::int64_t number = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, number);
            // from_chars takes no leading blank or plus sign and reports overflow as an error.
            // Comparing stop with end refuses trailing text, so "12x" fails although 12 was read.
            if (error != std::errc() || stop != end || text.empty() || number < low ||
                number > high) {
                return Quoted(text) + " is not a whole number from " + range;
            }
            return {};
        },
        "INT in " + range);
}

CLI::Validator NamesAFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return text.empty() ? "an empty name; give a folder (\".\" for the current one)"
                                : std::string();
        },
        "DIR");
}

CLI::Validator AssetsFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            namespace fs = std::filesystem;
            if (text.empty()) {
                return "an empty name; give the folder of the composed assets";
            }
            // The error_code overloads do not throw, so a path that cannot be examined counts as
            // missing and gets the ordinary refusal.
            std::error_code failed;
            if (!fs::is_directory(text, failed)) {
                return Quoted(text) + " is not a folder";
            }
            std::ifstream index(fs::path(text) / "index.tsv");
            if (!index) {
                return Quoted(text) + " holds no index.tsv, so it is no folder of composed assets";
            }
            // Each line: kind, name, file, then the kind's numbers.
            std::set<std::string> checked;
            for (std::string line; std::getline(index, line);) {
                std::istringstream fields(line);
                std::string kind, name, file;
                // Comments and lines with fewer than three fields are skipped. The insert stands
                // last so that only a file name really read is remembered; a file named by several
                // lines is looked up on disk once.
                if (line.empty() || line[0] == '#' || !std::getline(fields, kind, '\t') ||
                    !std::getline(fields, name, '\t') || !std::getline(fields, file, '\t') ||
                    !checked.insert(file).second) {
                    continue;
                }
                if (!fs::is_regular_file(fs::path(text) / file, failed)) {
                    return Quoted(text) + " lacks " + Quoted(file) + ", which its index.tsv names";
                }
            }
            return {};
        },
        "DIR");
}

CLI::Validator ServerAddress() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const bool web = text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
            return web && text.find_first_of(" \t\r\n") == std::string::npos
                       ? std::string()
                       : Quoted(text) + " is not an http:// or https:// address";
        },
        "URL");
}

// CLI11 keeps references to the members, so this object must stay where it is until parsing is
// over. The app owns the Option objects behind the stored pointers and must outlive the calls to
// Options().
SessionArguments::SessionArguments(CLI::App& app)
    : seedOption_(app.add_option("--seed", seed_, "fix every clock-based seed")
                      ->check(WholeNumberFrom(0, LargestSeed))),
      dataOption_(app.add_option("--data-dir", dataDir_, "folder for preferences and saves")
                      ->check(NamesAFolder())),
      assetOption_(app.add_option("--assets", assetDir_, "folder of the composed assets")
                       ->check(AssetsFolder())),
      serverOption_(app.add_option("--server", server_,
                                   "score server's base address, e.g. https://localhost:5001")
                        ->check(ServerAddress())),
      caOption_(app.add_option("--ca", caFile_, "certificate file to trust for the score server")
                    ->check(CLI::ExistingFile)),
      screenOption_(app.add_option("--screen-height", screenHeight_,
                                   "logical screen height for a 540-wide screen (960 is 16:9, "
                                   "1170 is 19.5:9, 1260 is 21:9)")
                        ->check(WholeNumberFrom(engine::Screen::ShortestHeight,
                                                engine::Screen::TallestHeight))) {}

SessionOptions SessionArguments::Options() const {
    SessionOptions options;
    // An Option converts to true when it was given, which tells "--seed 0" from no seed at all;
    // the value of seed_ alone could not.
    if (*seedOption_) {
        options.seed = seed_;
    }
    if (*dataOption_) {
        options.dataDirectory = dataDir_;
    }
    if (*assetOption_) {
        options.assetDirectory = assetDir_;
    }
    if (*serverOption_) {
        options.serverUrl = server_;
    }
    if (*caOption_) {
        options.serverCa = caFile_;
    }
    // Copied without a test, since the member already holds the shortest height when the option is
    // absent.
    options.screen.height = screenHeight_;
    return options;
}

}  // namespace vf
