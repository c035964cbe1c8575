#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "format/NrbfValue.h"

namespace format {

// Reads little-endian numbers, length-prefixed strings and primitives from a byte span; every
// read is checked against the bytes left and fails with a FormatError naming the offset.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::int32_t I32();
    std::string String();
    Primitive PrimitiveValue(PrimitiveType type);

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void Fail(const std::string& what) const;

  private:
    std::uint64_t Raw(int byteCount);
    char32_t Utf8();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// The fewest bytes one raw value of the kind can take.
std::size_t MinimumSize(PrimitiveType type);

}  // namespace format
