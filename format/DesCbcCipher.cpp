/*
 * Enciphers and deciphers whole buffers by copying the input and running nettle's CBC routines in
 * place over the copy. Each call builds its own key schedule and starts from the stored
 * initialisation vector, so calls on one object do not influence each other. Padding goes on
 * before enciphering and comes off after deciphering.
 */
#include "format/DesCbcCipher.h"

#include <fmt/format.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "format/FormatError.h"
#include "format/Pkcs7Padding.h"

namespace format {

namespace {

// Nettle calls the cipher through a pointer taking an untyped context; this adapter restores the
// type, since calling des_encrypt through a mismatched pointer type would be undefined.
void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

des_ctx ContextFor(const DesCbcCipher::Block& key) {
    des_ctx context{};
    if (des_set_key(&context, key.data()) != 1) {
        throw FormatError("the cipher key is one of the weak DES keys");
    }
    return context;
}

}  // namespace

DesCbcCipher::DesCbcCipher(const Block& key, const Block& iv) : key_(key), iv_(iv) {
    // The result is dropped: the call is made for its exception, so a weak key fails at
    // construction and not at first use.
    ContextFor(key_);
}

std::vector<std::uint8_t> DesCbcCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    const des_ctx context = ContextFor(key_);
    std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    AddPkcs7Padding(bytes, kBlockSize);
    // cbc_encrypt overwrites the vector it is given with the last cipher block, so it must work on
    // a copy of iv_.
    Block chain = iv_;
    cbc_encrypt(&context, EncryptBlocks, kBlockSize, chain.data(), bytes.size(), bytes.data(),
                bytes.data());
    return bytes;
}

std::vector<std::uint8_t> DesCbcCipher::Decrypt(std::span<const std::uint8_t> cipher) const {
    std::vector<std::uint8_t> bytes(cipher.begin(), cipher.end());
    // Padded text fills at least one block, so empty input is refused along with partial blocks.
    if (bytes.empty() || bytes.size() % kBlockSize != 0) {
        throw FormatError(
            fmt::format("cannot decipher: {} bytes is not a whole number of {}-byte blocks",
                        bytes.size(), kBlockSize));
    }
    const des_ctx context = ContextFor(key_);
    Block chain = iv_;
    cbc_decrypt(&context, DecryptBlocks, kBlockSize, chain.data(), bytes.size(), bytes.data(),
                bytes.data());
    RemovePkcs7Padding(bytes, kBlockSize);
    return bytes;
}

}  // namespace format
