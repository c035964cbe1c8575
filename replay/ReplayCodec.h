#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace vf::replay {

// The replay file: "VFRP", a format byte, the header, then one tagged record after another
// (README, "Replays"). Numbers are LEB128 varints, signed ones zigzagged; points are sixteenths
// of a pixel, each one relative to the point before it.
std::vector<std::uint8_t> EncodeReplay(const Replay& replay);
// The replay the bytes hold; nothing (with the reason in error) when they are not one.
std::optional<Replay> DecodeReplay(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace vf::replay
