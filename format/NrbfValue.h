#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "format/NrbfEnums.h"

namespace format {

// Primitive kinds that need their own C++ type to stay apart from the integers.
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
    std::uint64_t bits = 0;  // ticks in the low 62 bits, the kind in the top two
    bool operator==(const DateTime&) const = default;
};
struct Decimal {
    std::string text;  // written as its invariant-culture text
    bool operator==(const Decimal&) const = default;
};

// The alternatives follow the wire numbering so the kind is found from the index.
using Primitive = std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t,
                               std::int32_t, std::int64_t, std::int8_t, float, TimeSpan, DateTime,
                               std::uint16_t, std::uint32_t, std::uint64_t>;

PrimitiveType TypeOf(const Primitive& value);
// The default value of a kind (false, 0, empty text).
Primitive DefaultOf(PrimitiveType type);

// An object of the graph, by its position in the graph.
struct Ref {
    std::size_t index = 0;
    bool operator==(const Ref&) const = default;
};

// What a member or array element holds: nothing, a primitive, a string or another object.
// Strings are values: equal strings are written once and referenced after.
using Value = std::variant<std::monostate, Primitive, std::string, Ref>;

// The declared type of a member or of array elements.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    std::string library;                             // Class only

    static TypeInfo Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo ArrayOf(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo AnyObject() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    static TypeInfo Of(BinaryType kind) { return {kind, PrimitiveType::Int32, {}, {}}; }

    bool operator==(const TypeInfo&) const = default;
};

}  // namespace format
