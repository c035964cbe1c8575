#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/NrbfValue.h"

namespace format {

struct Member {
    std::string name;
    TypeInfo type;
    Value value;
};

// An object of a named class; an empty library means a class of the system library.
struct ClassRecord {
    std::string name;
    std::string library;
    std::vector<Member> members;

    const Member* Find(std::string_view memberName) const;
};

// A one-dimensional array of one primitive kind.
struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<Primitive> values;
};

// A one-dimensional array of objects, or of strings only.
struct ObjectArray {
    bool stringsOnly = false;
    std::vector<Value> elements;
};

// Any other array: several dimensions, lower bounds, jagged or typed elements. Elements are
// stored row by row (the last index changes fastest).
struct BinaryArray {
    BinaryArrayType layout = BinaryArrayType::Rectangular;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;  // only for the layouts with offsets
    TypeInfo element;
    std::vector<Value> elements;
};

using Object = std::variant<ClassRecord, PrimitiveArray, ObjectArray, BinaryArray>;

// The objects of one stream and its root. Objects refer to each other by Ref, so one object
// reached from several places stays one object.
class Graph {
  public:
    Ref Add(Object object);
    void Reserve(std::size_t count) { objects_.reserve(count); }
    Object& At(Ref ref) { return objects_.at(ref.index); }
    const Object& At(Ref ref) const { return objects_.at(ref.index); }
    bool Contains(Ref ref) const { return ref.index < objects_.size(); }
    std::size_t Size() const { return objects_.size(); }

    Ref Root() const { return root_; }
    void SetRoot(Ref root) { root_ = root; }

  private:
    std::vector<Object> objects_;
    Ref root_;
};

}  // namespace format
