#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vf::protocol {

// Standard Base64 (the '+' '/' alphabet) with its '=' padding, as a form field carries a file.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// The bytes of a text EncodeBase64 would write, nothing else: no line breaks or spaces, no
// missing or extra padding, no stray bits in the last character. Empty when the text is not one.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace vf::protocol
