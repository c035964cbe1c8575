#pragma once
#include <string>
#include <string_view>

namespace vf {

// The header that carries a request's signature.
inline constexpr const char* SignatureHeader = "X-Authorization";

// Base64 (with its padding) of the SHA-256 digest of the value followed by the signing text.
std::string SignValue(std::string_view value, std::string_view signingText);

}  // namespace vf
