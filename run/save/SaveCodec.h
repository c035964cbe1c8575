#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "run/save/SaveKeys.h"

namespace vf {
class SaveGame;
}

namespace vf::save {

// The run's object graph as the save file holds it under the cipher.
std::vector<std::uint8_t> EncodeGraph(const SaveGame& save);
// The bytes of a save file: the run's object graph, enciphered.
std::vector<std::uint8_t> EncodeSave(const SaveGame& save, const SaveKeys& keys);
// A save file from the graph's bytes, enciphered where they lie.
std::vector<std::uint8_t> SealGraph(std::vector<std::uint8_t> graph, const SaveKeys& keys);
// The run a save file holds; throws FormatError when the bytes cannot be deciphered or do not
// hold a run.
std::shared_ptr<SaveGame> DecodeSave(std::span<const std::uint8_t> bytes, const SaveKeys& keys);

}  // namespace vf::save
