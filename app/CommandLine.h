#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "platform/session/GameSession.h"

namespace vf {

// The largest seed: the fixed clock starts there and counts on by a millisecond per reading.
constexpr std::int64_t LargestSeed = INT64_MAX;

// Accepts a whole number from low to high; anything else is refused with the value (at most 80
// characters of it) and the range, so nothing is clamped or wrapped on the way in.
CLI::Validator WholeNumberFrom(std::int64_t low, std::int64_t high);
// Refuses an empty text, which would quietly mean the current folder.
CLI::Validator NamesAFolder();

// Accepts a folder of composed assets: one holding index.tsv and every file the index names;
// anything else is refused naming the folder and the first thing missing in it.
CLI::Validator AssetsFolder();

// Accepts an http:// or https:// address with no blanks.
CLI::Validator ServerAddress();

// The options every program that starts a game session shares: --seed, --data-dir, --assets,
// the score server's --server and --ca (the signing text comes from the environment), and the
// logical screen's --screen-height (the phone's shape: 960 for 16:9 up to 1260 for 21:9).
class SessionArguments {
  public:
    explicit SessionArguments(CLI::App& app);
    // The session's options from what the command line gave; ask once it is parsed.
    SessionOptions Options() const;

  private:
    std::int64_t seed_ = 0;
    std::string dataDir_;
    std::string assetDir_;
    CLI::Option* seedOption_;
    CLI::Option* dataOption_;
    CLI::Option* assetOption_;
    std::string server_;
    std::string caFile_;
    CLI::Option* serverOption_;
    CLI::Option* caOption_;
    int screenHeight_ = engine::Screen::ShortestHeight;
    CLI::Option* screenOption_;
};

}  // namespace vf
