/*
 * Judges whether a value may stand where a type is declared, answering with an empty string for
 * yes and otherwise with text for an error message. MismatchOf settles primitives, nulls and
 * strings from the value alone, and for a Ref it looks up the target and lets CheckReferenced
 * compare kinds. Refs must already be graph indices, as they are once the reader has resolved
 * them.
 */
#include "format/NrbfTypeCheck.h"

#include <fmt/format.h>

namespace format {

namespace {

std::string CheckReferenced(const TypeInfo& type, const Object& object) {
    switch (type.kind) {
        case BinaryType::ObjectArray: {
            const auto* array = std::get_if<ObjectArray>(&object);
            // A BinaryArray passes whatever its element type, while an array of strings only does
            // not.
            if ((array && !array->stringsOnly) || std::holds_alternative<BinaryArray>(object)) {
                return {};
            }
            return "an object array is declared but another object is referenced";
        }
        case BinaryType::StringArray: {
            const auto* array = std::get_if<ObjectArray>(&object);
            if (array && array->stringsOnly) {
                return {};
            }
            return "a string array is declared but another object is referenced";
        }
        case BinaryType::PrimitiveArray: {
            const auto* array = std::get_if<PrimitiveArray>(&object);
            // The element kind must match too: a Double array is refused where an Int32 array is
            // declared.
            if (array && array->type == type.primitive) {
                return {};
            }
            return fmt::format(
                "an array of primitive kind {} is declared but another object is "
                "referenced",
                static_cast<int>(type.primitive));
        }
        // For objects and classes any target passes; class names are not compared.
        default:
            return {};
    }
}

}  // namespace

std::string MismatchOf(const TypeInfo& type, const Value& value, const Graph& graph) {
    // This comes before the null test because null is accepted for every other kind but not for a
    // raw primitive.
    if (type.kind == BinaryType::Primitive) {
        const auto* primitive = std::get_if<Primitive>(&value);
        if (primitive && TypeOf(*primitive) == type.primitive) {
            return {};
        }
        return fmt::format("a primitive of kind {} is declared but another value is given",
                           static_cast<int>(type.primitive));
    }
    if (std::holds_alternative<std::monostate>(value)) {
        return {};
    }
    if (std::holds_alternative<Primitive>(value)) {
        return type.kind == BinaryType::Object
                   ? std::string{}
                   : "a boxed primitive stands where only objects are declared";
    }
    if (std::holds_alternative<std::string>(value)) {
        return type.kind == BinaryType::Object || type.kind == BinaryType::String
                   ? std::string{}
                   : "a string stands where another type is declared";
    }
    // The other alternatives have returned by now, so the value holds a Ref.
    const Ref ref = std::get<Ref>(value);
    // Tested first because At throws std::out_of_range, while callers expect a message.
    if (!graph.Contains(ref)) {
        return fmt::format("reference to object {} outside the graph", ref.index);
    }
    if (type.kind == BinaryType::String) {
        return "a string is declared but an object is referenced";
    }
    return CheckReferenced(type, graph.At(ref));
}

}  // namespace format
