/*
 * Decodes little-endian numbers, length-prefixed UTF-8 strings and typed primitives from a run of
 * bytes. Each read starts at offset_, where the last one ended, so values must be asked for in
 * stream order. Fixed-width values go through Raw, which checks the remaining bytes first; text is
 * validated in place before the offset passes it. Malformed input throws FormatError with the
 * offset.
 */
#include "format/ByteReader.h"

#include <bit>

#include <fmt/format.h>

#include "format/FormatError.h"
#include "format/Utf8.h"

namespace format {

// For Char and Decimal this is only a lower bound: a character takes one to four bytes, a decimal
// is read as a string with at least a length byte.
std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        default:
            return 8;
    }
}

void ByteReader::Fail(const std::string& what) const {
    throw FormatError(fmt::format("malformed stream at byte {}: {}", offset_, what));
}

std::uint64_t ByteReader::Raw(int byteCount) {
    if (Remaining() < static_cast<std::size_t>(byteCount)) {
        Fail(fmt::format("needs {} more bytes but {} are left", byteCount, Remaining()));
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) {
        // The lowest byte comes first: 2C 01 gives 0x2C + (0x01 << 8) = 300.
        bits |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
    }
    offset_ += byteCount;
    return bits;
}

std::uint8_t ByteReader::U8() {
    return static_cast<std::uint8_t>(Raw(1));
}

std::int32_t ByteReader::I32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4)));
}

std::string ByteReader::String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) {
            Fail("string length takes more than five bytes");
        }
        const std::uint8_t byte = U8();
        // Seven bits per byte, lowest first, with the high bit meaning that more follow: AC 02
        // gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            // The fifth byte supplies bits 28 and up, and only three of them fit below 2^31.
            if (shift == 28 && byte > 0x07) {
                Fail("string length exceeds 2^31 - 1");
            }
            break;
        }
    }
    if (length > Remaining()) {
        Fail(fmt::format("string of {} bytes but {} are left", length, Remaining()));
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    for (std::size_t i = 0; i < text.size();) {
        const auto character = DecodeUtf8(text.substr(i));
        if (!character) {
            // Moves to the bad character so that the error names its position, not the string's
            // start.
            offset_ += i;
            Fail("string is not valid UTF-8");
        }
        i += character->length;
    }
    offset_ += length;
    return std::string(text);
}

char32_t ByteReader::Utf8() {
    const auto character = DecodeUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), Remaining()));
    if (!character) {
        Fail("character is not valid UTF-8");
    }
    offset_ += character->length;
    return character->code;
}

Primitive ByteReader::PrimitiveValue(PrimitiveType type) {
    if (Remaining() < MinimumSize(type)) {
        Fail(fmt::format("primitive of kind {} needs {} bytes but {} are left",
                         static_cast<int>(type), MinimumSize(type), Remaining()));
    }
    // The default value selects the variant's alternative, and its type then decides how the bytes
    // are read.
    Primitive value = DefaultOf(type);
    std::visit(
        [&]<class T>(T& v) {
            if constexpr (std::is_same_v<T, bool>) {
                const std::uint8_t byte = U8();
                if (byte > 1) {
                    Fail("boolean is neither 0 nor 1");
                }
                v = byte == 1;
            } else if constexpr (std::is_same_v<T, Char>) {
                v.code = Utf8();
            } else if constexpr (std::is_same_v<T, Decimal>) {
                v.text = String();
            } else if constexpr (std::is_same_v<T, double>) {
                v = std::bit_cast<double>(Raw(8));
            } else if constexpr (std::is_same_v<T, float>) {
                v = std::bit_cast<float>(static_cast<std::uint32_t>(Raw(4)));
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                v.ticks = static_cast<std::int64_t>(Raw(8));
            } else if constexpr (std::is_same_v<T, DateTime>) {
                v.bits = Raw(8);
            } else {
                // The integers read as many bytes as they are wide, and the cast restores the
                // sign: FF becomes -1 in a signed byte.
                v = static_cast<T>(Raw(static_cast<int>(sizeof(T))));
            }
        },
        value);
    return value;
}

}  // namespace format
