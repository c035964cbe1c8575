/*
 * Adds and strips block padding in place, where each padding byte holds the padding's length.
 */
#include "format/Pkcs7Padding.h"

#include <algorithm>

#include <fmt/format.h>

#include "format/FormatError.h"

namespace format {

// Needs a block size of 1 to 255, since the length is stored in a byte. With blocks of 16, 13
// bytes gain three bytes of 3.
void AddPkcs7Padding(std::vector<std::uint8_t>& bytes, std::size_t blockSize) {
    const std::size_t pad = blockSize - bytes.size() % blockSize;
    bytes.insert(bytes.end(), pad, static_cast<std::uint8_t>(pad));
}

void RemovePkcs7Padding(std::vector<std::uint8_t>& bytes, std::size_t blockSize) {
    if (bytes.empty() || bytes.size() % blockSize != 0) {
        throw FormatError(
            fmt::format("cannot decipher: {} bytes is not a whole number of {}-byte blocks",
                        bytes.size(), blockSize));
    }
    const std::size_t pad = bytes.back();
    // The range test comes first: it keeps the scan inside the buffer, which holds at least one
    // block here.
    const bool valid = pad >= 1 && pad <= blockSize &&
                       std::all_of(bytes.end() - static_cast<std::ptrdiff_t>(pad), bytes.end(),
                                   [pad](std::uint8_t byte) { return byte == pad; });
    if (!valid) {
        throw FormatError("cannot decipher: the padding is wrong (wrong key or damaged data)");
    }
    bytes.resize(bytes.size() - pad);
}

}  // namespace format
