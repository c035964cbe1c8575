/*
 * Converts between the alternative a Primitive holds and its PrimitiveType, with one table serving
 * both directions.
 */
#include "format/NrbfValue.h"

#include <array>

namespace format {

namespace {

// Entry i must name the kind of Primitive's alternative i: index 6 is std::int32_t, so entry 6 is
// Int32.
constexpr std::array<PrimitiveType, std::variant_size_v<Primitive>> kTypeByIndex = {
    PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
    PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
    PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64,
};

// Turns a run-time index into the compile-time one that in_place_index needs, by trying I = 0, 1,
// 2 and so on.
template <std::size_t I = 0>
Primitive DefaultAt(std::size_t index) {
    if constexpr (I < std::variant_size_v<Primitive>) {
        if (index == I) {
            return Primitive{std::in_place_index<I>};
        }
        return DefaultAt<I + 1>(index);
    } else {
        return Primitive{};
    }
}

}  // namespace

PrimitiveType TypeOf(const Primitive& value) {
    return kTypeByIndex[value.index()];
}

Primitive DefaultOf(PrimitiveType type) {
    for (std::size_t i = 0; i < kTypeByIndex.size(); ++i) {
        if (kTypeByIndex[i] == type) {
            return DefaultAt(i);
        }
    }
    // A kind outside the table gives the first alternative, false.
    return Primitive{};
}

}  // namespace format
