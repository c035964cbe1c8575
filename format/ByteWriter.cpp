/*
 * Turns values into bytes appended to one growing buffer, lowest byte first for numbers and behind
 * a variable-length count for text. PrimitiveValue chooses an encoding by the type the variant
 * holds and hands it to U8, Raw, String or Utf8. String and Utf8 test their argument before the
 * first byte goes out, so a refused value leaves the buffer as it was.
 */
#include "format/ByteWriter.h"

#include <bit>
#include <limits>

#include "format/FormatError.h"

namespace format {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang before 17 deduces an aggregate's arguments only through a guide.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// Writes the low byteCount bytes and drops the rest, so a sign-extended negative keeps its two's
// complement form: -2 in two bytes gives FE FF. byteCount must not exceed 8, as a shift by 64 or
// more is undefined.
void ByteWriter::Raw(std::uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void ByteWriter::String(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw FormatError("string too long to write");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go into each byte, lowest group first, with the high bit set while more follow:
    // length 300 gives AC 02. The test stands at the end so that an empty string still writes its
    // single 0 byte.
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        U8(length ? (low | 0x80) : low);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::Utf8(char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        throw FormatError("character is not a Unicode scalar value");
    }
    if (code < 0x80) {
        U8(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        // The lead byte holds the top bits and each following byte six more: U+00E9 gives C3 A9.
        U8(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        U8(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else {
        U8(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

void ByteWriter::PrimitiveValue(const Primitive& value) {
    // Overload resolution prefers the exact non-template lambdas, so the generic last one receives
    // just the remaining integer kinds and takes the width from their size.
    std::visit(Overloaded{
                   [&](bool v) { U8(v ? 1 : 0); },
                   [&](Char v) { Utf8(v.code); },
                   [&](const Decimal& v) { String(v.text); },
                   [&](double v) { Raw(std::bit_cast<std::uint64_t>(v), 8); },
                   [&](float v) { Raw(std::bit_cast<std::uint32_t>(v), 4); },
                   [&](TimeSpan v) { Raw(static_cast<std::uint64_t>(v.ticks), 8); },
                   [&](DateTime v) { Raw(v.bits, 8); },
                   [&](auto v) { Raw(static_cast<std::uint64_t>(v), static_cast<int>(sizeof(v))); },
               },
               value);
}

}  // namespace format
