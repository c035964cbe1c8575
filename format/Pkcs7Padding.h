#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace format {

// Pads to a whole number of blocks: always 1 to blockSize bytes, each holding the pad length,
// so a text that already fills its blocks gains a whole block of padding.
void AddPkcs7Padding(std::vector<std::uint8_t>& bytes, std::size_t blockSize);

// Removes the padding; throws FormatError unless the length is a positive multiple of the
// block size and the last byte names a length whose bytes all hold it.
void RemovePkcs7Padding(std::vector<std::uint8_t>& bytes, std::size_t blockSize);

}  // namespace format
