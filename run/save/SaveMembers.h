#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/NrbfGraph.h"

namespace vf::save {

// The library every class of the save file is recorded under.
inline constexpr const char* kLibrary = "Vellumfall";
// The recorded class name of a record kind.
std::string ClassName(const char* kind);
format::TypeInfo ClassType(const char* kind);

// Members of the records the save file writes, one helper per kind of value.
format::Member IntMember(std::string name, std::int32_t value);
format::Member BoolMember(std::string name, bool value);
format::Member FloatMember(std::string name, float value);
format::Member TextMember(std::string name, const std::string& value);
// Null when absent.
format::Member OptionalTextMember(std::string name, const std::optional<std::string>& value);
format::Member ObjectMember(std::string name, const char* kind, format::Value value);
format::Member ArrayMember(std::string name, format::Value value);
format::Member StringArrayMember(std::string name, format::Value value);
format::Member PrimitiveArrayMember(std::string name, format::PrimitiveType type,
                                    format::Value value);

// One record of a loaded graph, read member by member; a member that is missing or of another
// kind throws FormatError naming the record and the member.
class RecordView {
  public:
    // Throws unless ref names a class record of this kind.
    RecordView(const format::Graph& graph, format::Ref ref, const char* kind);

    std::int32_t Int(const char* member) const;
    bool Bool(const char* member) const;
    float Float(const char* member) const;
    std::string Text(const char* member) const;
    std::optional<std::string> OptionalText(const char* member) const;
    // The object a member refers to; none when the member is null.
    std::optional<format::Ref> Object(const char* member) const;
    // Same, but a null is an error.
    format::Ref Required(const char* member) const;
    // The elements of an object or string array member.
    const std::vector<format::Value>& Elements(const char* member) const;
    const std::vector<std::string> Texts(const char* member) const;
    const format::PrimitiveArray& Primitives(const char* member, format::PrimitiveType type) const;

    const format::Graph& graph() const { return graph_; }
    [[noreturn]] void Fail(const char* member, const std::string& why) const;

  private:
    const format::Member& Find(const char* member) const;
    template <class T>
    T PrimitiveOf(const char* member) const;

    const format::Graph& graph_;
    const format::ClassRecord* record_;
    const char* kind_;
};

// The object an array element refers to; throws for anything else.
format::Ref ElementRef(const format::Value& element, const char* where);

}  // namespace vf::save
