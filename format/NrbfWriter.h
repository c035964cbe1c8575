#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "format/ByteWriter.h"
#include "format/NrbfGraph.h"

namespace format {

// Writes a graph as an object-graph stream: the root first, then every object it reaches, each
// once under its own id and referenced by that id wherever else it occurs; classes of primitives
// only are written in place where they are first used. Classes of the same layout share their
// member list after the first. Throws FormatError when a value does not fit
// its declared type.
class NrbfWriter {
  public:
    static std::vector<std::uint8_t> Write(const Graph& graph);

  private:
    explicit NrbfWriter(const Graph& graph) : graph_(graph) {}

    void WriteAll();
    void WriteObject(Ref ref, std::int32_t id);
    void WriteClass(const ClassRecord& record, std::int32_t id);
    void WriteClassLayout(const ClassRecord& record, std::int32_t id);
    // The id of an earlier class with the same member list, or 0.
    std::int32_t LayoutIdOf(const ClassRecord& record) const;
    void WritePrimitiveArray(const PrimitiveArray& array, std::int32_t id);
    void WriteObjectArray(const ObjectArray& array, std::int32_t id);
    void WriteBinaryArray(const BinaryArray& array, std::int32_t id);
    void WriteTypeExtra(const TypeInfo& type);
    void WriteElements(const TypeInfo& type, const std::vector<Value>& elements);
    void WriteMemberValue(const TypeInfo& type, const Value& value);
    void WriteReferenceOrLeaf(Ref ref);
    void WriteString(const std::string& text);
    void Check(const TypeInfo& type, const Value& value) const;

    std::int32_t IdOf(Ref ref);
    std::int32_t NextId();
    std::int32_t LibraryId(const std::string& library);
    void DeclareLibraries(const ClassRecord& record);
    void DeclareLibrary(const std::string& library);

    const Graph& graph_;
    ByteWriter out_;
    std::int32_t nextId_ = 1;
    std::unordered_map<std::size_t, std::int32_t> objectIds_;
    std::unordered_map<std::string, std::int32_t> stringIds_;
    std::unordered_map<std::string, std::int32_t> libraryIds_;
    // Classes written with their member list, by a hash of that list, with their ids.
    std::unordered_multimap<std::size_t, std::pair<const ClassRecord*, std::int32_t>> layouts_;
    std::deque<Ref> pending_;
};

}  // namespace format
