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

// The bytes of a save file: the run's object graph, enciphered.
std::vector<std::uint8_t> EncodeSave(const SaveGame& save, const SaveKeys& keys);
// The run a save file holds; throws FormatError when the bytes cannot be deciphered or do not
// hold a run.
std::shared_ptr<SaveGame> DecodeSave(std::span<const std::uint8_t> bytes, const SaveKeys& keys);

}  // namespace vf::save
