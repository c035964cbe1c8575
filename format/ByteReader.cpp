#include "format/ByteReader.h"

#include <bit>

#include <fmt/format.h>

#include "format/FormatError.h"

namespace format {

namespace {

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence starting with this byte, or 0 when it cannot start one.
int SequenceLength(std::uint8_t lead) {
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
    return 0;
}

// Decodes one sequence whose length and continuation bytes were checked; 0xFFFFFFFF when the
// code is overlong, a surrogate or beyond Unicode.
char32_t Decode(const std::uint8_t* at, int length) {
    static constexpr std::uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code = at[0] & kLeadMask[length];
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (at[i] & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0xFFFFFFFF;
    }
    return code;
}

}  // namespace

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
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            if (shift == 28 && byte > 0x07) {
                Fail("string length exceeds 2^31 - 1");
            }
            break;
        }
    }
    if (length > Remaining()) {
        Fail(fmt::format("string of {} bytes but {} are left", length, Remaining()));
    }
    const std::uint8_t* begin = bytes_.data() + offset_;
    for (std::uint32_t i = 0; i < length;) {
        const int step = SequenceLength(begin[i]);
        bool ok = step > 0 && i + step <= length;
        for (int k = 1; ok && k < step; ++k) {
            ok = IsContinuation(begin[i + k]);
        }
        if (!ok || (step > 1 && Decode(begin + i, step) == 0xFFFFFFFF)) {
            offset_ += i;
            Fail("string is not valid UTF-8");
        }
        i += step;
    }
    offset_ += length;
    return std::string(reinterpret_cast<const char*>(begin), length);
}

char32_t ByteReader::Utf8() {
    const int length = SequenceLength(bytes_[offset_]);
    if (length == 0 || Remaining() < static_cast<std::size_t>(length)) {
        Fail("character is not valid UTF-8");
    }
    for (int k = 1; k < length; ++k) {
        if (!IsContinuation(bytes_[offset_ + k])) {
            Fail("character is not valid UTF-8");
        }
    }
    const char32_t code = Decode(bytes_.data() + offset_, length);
    if (code == 0xFFFFFFFF) {
        Fail("character is not valid UTF-8");
    }
    offset_ += length;
    return code;
}

Primitive ByteReader::PrimitiveValue(PrimitiveType type) {
    if (Remaining() < MinimumSize(type)) {
        Fail(fmt::format("primitive of kind {} needs {} bytes but {} are left",
                         static_cast<int>(type), MinimumSize(type), Remaining()));
    }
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
                v = static_cast<T>(Raw(static_cast<int>(sizeof(T))));
            }
        },
        value);
    return value;
}

}  // namespace format
