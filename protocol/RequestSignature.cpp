/*
 * Hashes a value and the signing text in one SHA-256 pass and writes the digest as Base64 text. A
 * received signature is checked by computing the expected one afresh and comparing the two.
 */
#include "protocol/RequestSignature.h"

#include <nettle/base64.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <array>
#include <cstdint>

namespace vf::protocol {

std::string SignValue(std::string_view value, std::string_view signingText) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, value.size(), reinterpret_cast<const std::uint8_t*>(value.data()));
    sha256_update(&context, signingText.size(),
                  reinterpret_cast<const std::uint8_t*>(signingText.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    // A 32-byte digest takes 44 characters; the raw encoder adds no terminating null.
    std::string text(BASE64_ENCODE_RAW_LENGTH(digest.size()), '\0');
    base64_encode_raw(text.data(), digest.size(), digest.data());
    return text;
}

bool SignatureMatches(std::string_view received, std::string_view value,
                      std::string_view signingText) {
    const std::string expected = SignValue(value, signingText);
    // memeql_sec reads the same number of bytes from both sides, so the sizes must agree first.
    return received.size() == expected.size() &&
           memeql_sec(received.data(), expected.data(), expected.size()) != 0;
}

}  // namespace vf::protocol
