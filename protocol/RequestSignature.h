#pragma once
#include <string>
#include <string_view>

namespace vf::protocol {

// The header that carries a request's signature.
inline constexpr const char* kSignatureHeader = "X-Authorization";

// Standard Base64 (with its padding) of the SHA-256 digest of the signed value followed by the
// shared signing text.
std::string SignValue(std::string_view value, std::string_view signingText);

// Whether a received signature is the value's, compared in constant time so a wrong guess
// learns nothing from how long the answer took.
bool SignatureMatches(std::string_view received, std::string_view value,
                      std::string_view signingText);

}  // namespace vf::protocol
