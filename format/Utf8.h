#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace format {

// One character and the bytes it took.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

// The character the bytes start with, or nothing when they do not start with a whole, valid
// UTF-8 sequence (a stray byte, a cut sequence, an overlong form, a surrogate, beyond Unicode).
std::optional<Utf8Char> DecodeUtf8(std::string_view bytes);

}  // namespace format
