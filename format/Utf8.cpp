/*
 * Decodes one UTF-8 character from the front of a byte string: the lead byte gives the length, the
 * following bytes add six bits each, and the result is then range-checked.
 */
#include "format/Utf8.h"

#include <cstdint>

namespace format {

namespace {

// Length of the sequence a lead byte starts, or 0 when it cannot start one.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    // Continuation bytes end up here, as do C0 and C1, which could start only overlong forms, and
    // F5 upwards, which lie beyond Unicode.
    return 0;
}

}  // namespace

std::optional<Utf8Char> DecodeUtf8(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const std::size_t length = SequenceLength(static_cast<std::uint8_t>(bytes[0]));
    if (length == 0 || length > bytes.size()) {
        return std::nullopt;
    }
    // Both tables are indexed by sequence length.
    static constexpr std::uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code = static_cast<std::uint8_t>(bytes[0]) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Char{code, length};
}

}  // namespace format
