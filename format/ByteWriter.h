#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "format/NrbfValue.h"

namespace format {

// Appends little-endian numbers, length-prefixed strings and primitives to a byte buffer.
class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void I32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    // A 7-bit-encoded length followed by the UTF-8 bytes.
    void String(std::string_view text);
    void PrimitiveValue(const Primitive& value);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    void Raw(std::uint64_t bits, int byteCount);
    void Utf8(char32_t code);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace format
