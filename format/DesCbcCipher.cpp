/*
 * Chains DES blocks in CBC mode over a whole byte sequence, padding before enciphering and
 * removing the padding after deciphering. Blocks pass through 64-bit integers with the first byte
 * most significant, as DesBlock expects. The running chain value is local to each call and starts
 * from the stored vector, so calls do not affect one another.
 */
#include "format/DesCbcCipher.h"

#include <fmt/format.h>
#include <nettle/des.h>

#include "format/FormatError.h"
#include "format/Pkcs7Padding.h"

namespace format {

namespace {

// The nettle context serves only this check; the enciphering is done by DesBlock. Returning the
// key lets the check run in the initialiser list, before block_ is built.
const DesCbcCipher::Block& RefuseWeak(const DesCbcCipher::Block& key) {
    des_ctx context{};
    if (des_set_key(&context, key.data()) != 1) {
        throw FormatError("the cipher key is one of the weak DES keys");
    }
    return key;
}

std::uint64_t Load(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < DesCbcCipher::kBlockSize; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

void Store(std::uint64_t value, std::uint8_t* bytes) {
    // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
    for (std::size_t i = DesCbcCipher::kBlockSize; i-- > 0;) {
        bytes[i] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

}  // namespace

DesCbcCipher::DesCbcCipher(const Block& key, const Block& iv)
    : block_(RefuseWeak(key)), iv_(Load(iv.data())) {}

std::vector<std::uint8_t> DesCbcCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    std::vector<std::uint8_t> bytes;
    // Padding adds at most one block, so reserving it now spares a second allocation: 16 bytes
    // become 24.
    bytes.reserve(plain.size() + kBlockSize);
    bytes.assign(plain.begin(), plain.end());
    return Encrypt(std::move(bytes));
}

std::vector<std::uint8_t> DesCbcCipher::Encrypt(std::vector<std::uint8_t>&& plain) const {
    std::vector<std::uint8_t> bytes = std::move(plain);
    AddPkcs7Padding(bytes, kBlockSize);
    std::uint64_t chain = iv_;
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
        chain = block_.Encrypt(chain ^ Load(bytes.data() + at));
        Store(chain, bytes.data() + at);
    }
    return bytes;
}

std::vector<std::uint8_t> DesCbcCipher::Decrypt(std::span<const std::uint8_t> cipher) const {
    // Padding makes even an empty text one block long, so an empty input cannot be a cipher text.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw FormatError(
            fmt::format("cannot decipher: {} bytes is not a whole number of {}-byte blocks",
                        cipher.size(), kBlockSize));
    }
    std::vector<std::uint8_t> bytes(cipher.size());
    std::uint64_t chain = iv_;
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
        const std::uint64_t text = Load(cipher.data() + at);
        Store(block_.Decrypt(text) ^ chain, bytes.data() + at);
        // The next block is unmasked with this block's cipher text, not its deciphered text.
        chain = text;
    }
    RemovePkcs7Padding(bytes, kBlockSize);
    return bytes;
}

}  // namespace format
