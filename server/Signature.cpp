/*
 * Computes the expected signature for a value and compares it with the one received;
 * SignatureMatches signs the value again through SignValue, so both sides must hold the same
 * signing text.
 */
#include "server/Signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace vf::server {

std::string SignValue(std::string_view value, std::string_view signingText) {
    std::string message;
    message.reserve(value.size() + signingText.size());
    message.append(value).append(signingText);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (EVP_Digest(message.data(), message.size(), digest.data(), nullptr, EVP_sha256(), nullptr) !=
        1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    // Base64 of 32 bytes: 44 characters and the terminating zero.
    std::array<unsigned char, 45> encoded{};
    // EVP_EncodeBlock returns the length without the terminating zero, here 44.
    const int length = EVP_EncodeBlock(encoded.data(), digest.data(), SHA256_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(encoded.data()),
                       static_cast<std::size_t>(length));
}

bool SignatureMatches(std::string_view received, std::string_view value,
                      std::string_view signingText) {
    const std::string expected = SignValue(value, signingText);
    // The length test comes first because CRYPTO_memcmp reads expected.size() bytes from both; an
    // empty header already fails here.
    return received.size() == expected.size() &&
           CRYPTO_memcmp(received.data(), expected.data(), expected.size()) == 0;
}

}  // namespace vf::server
