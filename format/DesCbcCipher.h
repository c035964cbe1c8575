#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "format/DesBlock.h"

namespace format {

// DES in CBC mode with PKCS #7 padding, under a key and initialisation vector given by the
// caller. Deciphering a damaged or foreign text throws FormatError.
class DesCbcCipher {
  public:
    static constexpr std::size_t kBlockSize = 8;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // Throws FormatError for the weak DES keys, which would make the cipher its own inverse.
    DesCbcCipher(const Block& key, const Block& iv);

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    // Pads and enciphers the bytes where they are, without a copy.
    std::vector<std::uint8_t> Encrypt(std::vector<std::uint8_t>&& plain) const;
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher) const;

  private:
    DesBlock block_;
    std::uint64_t iv_;
};

}  // namespace format
