#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "format/ByteReader.h"
#include "format/NrbfGraph.h"

namespace format {

struct ReadLimits {
    // How deeply records may nest inside each other's members.
    int maxDepth = 64;
};

// Reads an object-graph stream into a Graph, resolving references made before and after the
// object they name. Every count, length, id and type is checked against the stream and the
// bytes left before anything is allocated for it; anything malformed throws FormatError.
class NrbfReader {
  public:
    static Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

  private:
    // What an object id stands for once its record has been read.
    struct Slot {
        std::int32_t id = 0;
        bool defined = false;
        bool isString = false;
        Ref object;
        std::string text;
    };

    NrbfReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits);

    Graph ReadAll();
    void ReadHeader();
    RecordType NextRecord();
    void ReadLibrary();
    Value ReadDefinition(RecordType type, int depth);
    Value ReadValueRecord(int depth, std::size_t* nullRun);
    Ref ReadClass(RecordType type, int depth);
    ClassRecord ReadClassLayout(RecordType type);
    TypeInfo ReadTypeExtra(BinaryType kind);
    Ref ReadPrimitiveArray();
    Ref ReadObjectArray(bool stringsOnly, int depth);
    Ref ReadBinaryArray(int depth);
    std::vector<Value> ReadElements(const TypeInfo& type, std::size_t count, int depth);
    std::size_t CheckedElementCount(std::int64_t count, const TypeInfo& type);
    std::int32_t ReadLibraryId();

    std::int32_t ReadNewId();
    std::size_t SlotOf(std::int32_t id);
    Ref Define(std::int32_t id, Object object);
    void ResolveAll();
    void Resolve(Value& value, const TypeInfo& type);

    ByteReader in_;
    ReadLimits limits_;
    Graph graph_;
    std::size_t nullAllowance_;
    std::int32_t rootId_ = 0;
    std::vector<Slot> slots_;
    std::unordered_map<std::int32_t, std::size_t> slotOfId_;
    std::unordered_map<std::int32_t, ClassRecord> layouts_;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace format
