/*
 * Translates between plain C++ values and the typed members of a serialized object graph. The free
 * helpers pair each value with the type information it is written under; RecordView goes the other
 * way, checking a record's class once on construction and a member's kind when it is read. Its
 * readers return a value or throw FormatError through Fail, so their callers have no error result
 * to test.
 */
#include "run/save/SaveMembers.h"

#include "format/FormatError.h"

namespace vf::save {

using format::BinaryType;
using format::Member;
using format::Primitive;
using format::PrimitiveType;
using format::TypeInfo;

// The kind is prefixed with the library name, so "Run" gives "Vellumfall.Run". ClassType and
// RecordView's check both go through here and so agree on the spelling.
std::string ClassName(const char* kind) {
    return std::string(kLibrary) + "." + kind;
}

TypeInfo ClassType(const char* kind) {
    return TypeInfo::Class(ClassName(kind), kLibrary);
}

Member IntMember(std::string name, std::int32_t value) {
    return {std::move(name), TypeInfo::Of(PrimitiveType::Int32), Primitive{value}};
}

Member BoolMember(std::string name, bool value) {
    return {std::move(name), TypeInfo::Of(PrimitiveType::Boolean), Primitive{value}};
}

Member FloatMember(std::string name, float value) {
    return {std::move(name), TypeInfo::Of(PrimitiveType::Single), Primitive{value}};
}

Member TextMember(std::string name, const std::string& value) {
    return {std::move(name), TypeInfo::String(), value};
}

// The member is written under the string type even without text, so it can still be found by name;
// leaving it out would make OptionalText fail with "missing".
Member OptionalTextMember(std::string name, const std::optional<std::string>& value) {
    return {std::move(name), TypeInfo::String(), value ? format::Value{*value} : format::Value{}};
}

Member ObjectMember(std::string name, const char* kind, format::Value value) {
    return {std::move(name), ClassType(kind), std::move(value)};
}

Member ArrayMember(std::string name, format::Value value) {
    return {std::move(name), TypeInfo::Of(BinaryType::ObjectArray), std::move(value)};
}

Member StringArrayMember(std::string name, format::Value value) {
    return {std::move(name), TypeInfo::Of(BinaryType::StringArray), std::move(value)};
}

Member PrimitiveArrayMember(std::string name, PrimitiveType type, format::Value value) {
    return {std::move(name), TypeInfo::ArrayOf(type), std::move(value)};
}

// Keeps a reference to the graph, a pointer into it and the bare kind pointer, so the graph and
// the kind text must outlive the view.
RecordView::RecordView(const format::Graph& graph, format::Ref ref, const char* kind)
    : graph_(graph), record_(nullptr), kind_(kind) {
    if (!graph.Contains(ref)) {
        throw format::FormatError(std::string("a ") + kind + " refers outside the stream");
    }
    record_ = std::get_if<format::ClassRecord>(&graph.At(ref));
    // record_ is null when the object is no class record, so that test must come before its name
    // is read.
    if (record_ == nullptr || record_->name != ClassName(kind)) {
        throw format::FormatError(std::string("expected a ") + kind + " record, found " +
                                  (record_ ? record_->name : std::string("an array")));
    }
}

void RecordView::Fail(const char* member, const std::string& why) const {
    throw format::FormatError(std::string(kind_) + "." + member + ": " + why);
}

const Member& RecordView::Find(const char* member) const {
    const Member* found = record_->Find(member);
    if (found == nullptr) {
        Fail(member, "missing");
    }
    return *found;
}

// Two layers must match: the value has to hold a Primitive, and that has to hold exactly T.
// Nothing is converted, so Float on an Int32 member throws.
template <class T>
T RecordView::PrimitiveOf(const char* member) const {
    const auto* primitive = std::get_if<Primitive>(&Find(member).value);
    const T* value = primitive ? std::get_if<T>(primitive) : nullptr;
    if (value == nullptr) {
        Fail(member, "not a value of the expected kind");
    }
    return *value;
}

std::int32_t RecordView::Int(const char* member) const {
    return PrimitiveOf<std::int32_t>(member);
}

bool RecordView::Bool(const char* member) const {
    return PrimitiveOf<bool>(member);
}

float RecordView::Float(const char* member) const {
    return PrimitiveOf<float>(member);
}

std::optional<std::string> RecordView::OptionalText(const char* member) const {
    const format::Value& value = Find(member).value;
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        Fail(member, "not a string");
    }
    return *text;
}

// Rejects only null; an empty string is a valid text and is returned.
std::string RecordView::Text(const char* member) const {
    auto text = OptionalText(member);
    if (!text) {
        Fail(member, "null where a string is needed");
    }
    return *text;
}

std::optional<format::Ref> RecordView::Object(const char* member) const {
    const format::Value& value = Find(member).value;
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    const auto* ref = std::get_if<format::Ref>(&value);
    // Checking the reference here lets Elements and Primitives hand it straight to At. The kind of
    // object is not checked; building a RecordView on the reference does that.
    if (ref == nullptr || !graph_.Contains(*ref)) {
        Fail(member, "not an object of the stream");
    }
    return *ref;
}

format::Ref RecordView::Required(const char* member) const {
    auto ref = Object(member);
    if (!ref) {
        Fail(member, "null where an object is needed");
    }
    return *ref;
}

// Returns a reference into the graph, without copying. Both accepted array forms hold the same
// vector type; a PrimitiveArray is refused here and read through Primitives.
const std::vector<format::Value>& RecordView::Elements(const char* member) const {
    const format::Object& object = graph_.At(Required(member));
    if (const auto* array = std::get_if<format::ObjectArray>(&object)) {
        return array->elements;
    }
    if (const auto* array = std::get_if<format::BinaryArray>(&object)) {
        return array->elements;
    }
    // Fail does not return, so no return statement has to follow it.
    Fail(member, "not an array of objects");
}

const std::vector<std::string> RecordView::Texts(const char* member) const {
    std::vector<std::string> texts;
    for (const format::Value& element : Elements(member)) {
        const auto* text = std::get_if<std::string>(&element);
        // A null element is refused too, as it holds no std::string.
        if (text == nullptr) {
            Fail(member, "holds something other than a string");
        }
        texts.push_back(*text);
    }
    return texts;
}

const format::PrimitiveArray& RecordView::Primitives(const char* member, PrimitiveType type) const {
    const auto* array = std::get_if<format::PrimitiveArray>(&graph_.At(Required(member)));
    if (array == nullptr || array->type != type) {
        Fail(member, "not an array of the expected kind");
    }
    return *array;
}

// A null element throws as well. Whether the reference lies inside the graph is left for the
// RecordView constructor to check.
format::Ref ElementRef(const format::Value& element, const char* where) {
    const auto* ref = std::get_if<format::Ref>(&element);
    if (ref == nullptr) {
        throw format::FormatError(std::string(where) + ": an element is not an object");
    }
    return *ref;
}

}  // namespace vf::save
