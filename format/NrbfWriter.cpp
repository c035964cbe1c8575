/*
 * Serialises a graph from a queue of objects still to be written. Asking for an object's id the
 * first time puts it on the queue, and the main loop pops and writes until nothing is left, so
 * writing one object schedules those it points to. Objects, strings and libraries draw their ids
 * from one counter, while separate maps remember which ids were given. Library records go out
 * before the class or array record that names them. A hash lookup decides whether a class carries
 * its member list or cites an earlier class.
 */
#include "format/NrbfWriter.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "format/FormatError.h"
#include "format/NrbfTypeCheck.h"

namespace format {

namespace {

// The length of a run goes into a single byte, which holds no more than 255.
constexpr std::size_t kMaxNullRun = 255;

bool NeedsLibrary(const TypeInfo& type) {
    return type.kind == BinaryType::Class;
}

// A class of primitives only: written in place at its first use, which nests no deeper.
bool IsLeaf(const ClassRecord& record) {
    // A class without members counts as a leaf too, since all_of is true for an empty list.
    return std::all_of(record.members.begin(), record.members.end(), [](const Member& member) {
        return member.type.kind == BinaryType::Primitive;
    });
}

// Folds one part into the running hash. Each step depends on the hash so far, so the order of the
// calls matters.
void Mix(std::size_t& hash, std::size_t part) {
    hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

// Must not depend on anything SameLayout ignores, such as member values, or equal layouts could
// hash apart and the list would be written twice. The members' libraries are left out of the hash,
// but SameLayout still tells them apart.
std::size_t LayoutHash(const ClassRecord& record) {
    const std::hash<std::string_view> text;
    std::size_t hash = text(record.name);
    Mix(hash, text(record.library));
    for (const Member& member : record.members) {
        Mix(hash, text(member.name));
        // The kind sits above the primitive's byte: values 3 and 8 give 3 * 256 + 8 = 776.
        Mix(hash, static_cast<std::size_t>(member.type.kind) << 8 |
                      static_cast<std::size_t>(member.type.primitive));
        Mix(hash, text(member.type.className));
    }
    return hash;
}

// Whether one member list describes both classes.
bool SameLayout(const ClassRecord& a, const ClassRecord& b) {
    return a.name == b.name && a.library == b.library &&
           std::equal(a.members.begin(), a.members.end(), b.members.begin(), b.members.end(),
                      [](const Member& x, const Member& y) {
                          return x.name == y.name && x.type == y.type;
                      });
}

}  // namespace

// A throw on the way destroys the local writer with its half-filled buffer, so the caller gets a
// whole stream or none. The graph must stay unchanged during the call, as the writer keeps a
// reference to it and pointers to its records.
std::vector<std::uint8_t> NrbfWriter::Write(const Graph& graph) {
    NrbfWriter writer(graph);
    writer.WriteAll();
    return writer.out_.Take();
}

void NrbfWriter::WriteAll() {
    if (!graph_.Contains(graph_.Root())) {
        throw FormatError("the graph has no root object");
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    // Asking for the root's id hands out 1, the counter's start, and queues the root, which gives
    // the loop below its first object.
    out_.I32(IdOf(graph_.Root()));
    out_.I32(-1);
    out_.I32(1);
    out_.I32(0);
    // Writing an object may append more to the queue. Cycles still end: when A and B point at each
    // other, B's link back finds A's id and queues nothing.
    while (!pending_.empty()) {
        const Ref ref = pending_.front();
        pending_.pop_front();
        WriteObject(ref, objectIds_.at(ref.index));
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
}

// The largest int32 is never handed out: once the counter reaches it the call throws, because one
// more increment would overflow.
std::int32_t NrbfWriter::NextId() {
    if (nextId_ == std::numeric_limits<std::int32_t>::max()) {
        throw FormatError("too many objects for one stream");
    }
    return nextId_++;
}

// Returning a new id is a promise that the object will be written, so the first request also
// queues it and later ones just look it up.
std::int32_t NrbfWriter::IdOf(Ref ref) {
    const auto found = objectIds_.find(ref.index);
    if (found != objectIds_.end()) {
        return found->second;
    }
    const std::int32_t id = NextId();
    objectIds_.emplace(ref.index, id);
    pending_.push_back(ref);
    return id;
}

std::int32_t NrbfWriter::LibraryId(const std::string& library) {
    // The lookup throws for an undeclared library, so DeclareLibrary has to run first.
    return libraryIds_.at(library);
}

// An empty name gets no record, and a name already declared keeps its first id.
void NrbfWriter::DeclareLibrary(const std::string& library) {
    if (library.empty() || libraryIds_.contains(library)) {
        return;
    }
    const std::int32_t id = NextId();
    libraryIds_.emplace(library, id);
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    out_.I32(id);
    out_.String(library);
}

// Covers the class's own library and those its member types name, since WriteClassLayout and
// WriteTypeExtra look up both.
void NrbfWriter::DeclareLibraries(const ClassRecord& record) {
    DeclareLibrary(record.library);
    for (const Member& member : record.members) {
        if (NeedsLibrary(member.type)) {
            DeclareLibrary(member.type.library);
        }
    }
}

void NrbfWriter::Check(const TypeInfo& type, const Value& value) const {
    const std::string problem = MismatchOf(type, value, graph_);
    if (!problem.empty()) {
        throw FormatError("cannot write value: " + problem);
    }
}

void NrbfWriter::WriteObject(Ref ref, std::int32_t id) {
    std::visit(
        [&]<class T>(const T& object) {
            if constexpr (std::is_same_v<T, ClassRecord>) {
                WriteClass(object, id);
            } else if constexpr (std::is_same_v<T, PrimitiveArray>) {
                WritePrimitiveArray(object, id);
            } else if constexpr (std::is_same_v<T, ObjectArray>) {
                WriteObjectArray(object, id);
            } else {
                WriteBinaryArray(object, id);
            }
        },
        graph_.At(ref));
}

void NrbfWriter::WriteClass(const ClassRecord& record, std::int32_t id) {
    if (record.name.empty()) {
        throw FormatError("cannot write a class without a name");
    }
    // Has to come before the class record begins, because a library record cannot sit in the
    // middle of it.
    DeclareLibraries(record);
    const std::int32_t layoutId = LayoutIdOf(record);
    if (layoutId == 0) {
        // Keeps a pointer to the record inside the graph, with the id that later classes of this
        // layout will cite.
        layouts_.emplace(LayoutHash(record), std::make_pair(&record, id));
        WriteClassLayout(record, id);
    } else {
        out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(layoutId);
    }
    for (const Member& member : record.members) {
        WriteMemberValue(member.type, member.value);
    }
}

std::int32_t NrbfWriter::LayoutIdOf(const ClassRecord& record) const {
    // Different layouts can share a hash, so each candidate is compared in full.
    const auto [begin, end] = layouts_.equal_range(LayoutHash(record));
    for (auto it = begin; it != end; ++it) {
        if (SameLayout(*it->second.first, record)) {
            return it->second.second;
        }
    }
    // Ids start at 1, so 0 cannot be mistaken for a class.
    return 0;
}

// The list goes out in columns: for members a and b, both names, then both kinds, then both
// extras. Merging the loops would change the format.
void NrbfWriter::WriteClassLayout(const ClassRecord& record, std::int32_t id) {
    const bool system = record.library.empty();
    out_.U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    out_.String(record.name);
    out_.I32(static_cast<std::int32_t>(record.members.size()));
    for (const Member& member : record.members) {
        out_.String(member.name);
    }
    for (const Member& member : record.members) {
        out_.U8(static_cast<std::uint8_t>(member.type.kind));
    }
    for (const Member& member : record.members) {
        WriteTypeExtra(member.type);
    }
    if (!system) {
        out_.I32(LibraryId(record.library));
    }
}

void NrbfWriter::WriteTypeExtra(const TypeInfo& type) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out_.String(type.className);
            break;
        case BinaryType::Class:
            out_.String(type.className);
            out_.I32(LibraryId(type.library));
            break;
        // The kind byte alone describes the remaining kinds.
        default:
            break;
    }
}

void NrbfWriter::WriteMemberValue(const TypeInfo& type, const Value& value) {
    Check(type, value);
    // A member declared primitive is written bare, since the layout already names its kind. A
    // primitive held by a member of another kind carries a record type and its own kind, as below.
    if (type.kind == BinaryType::Primitive) {
        out_.PrimitiveValue(std::get<Primitive>(value));
        return;
    }
    if (const auto* primitive = std::get_if<Primitive>(&value)) {
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.U8(static_cast<std::uint8_t>(TypeOf(*primitive)));
        out_.PrimitiveValue(*primitive);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(*text);
    } else if (const auto* ref = std::get_if<Ref>(&value)) {
        WriteReferenceOrLeaf(*ref);
    } else {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    }
}

// A leaf without an id is written on the spot; one that has an id is referenced like any other
// object. The recursion stops there, because a leaf's members are all primitives.
void NrbfWriter::WriteReferenceOrLeaf(Ref ref) {
    const auto* leaf = std::get_if<ClassRecord>(&graph_.At(ref));
    if (leaf && IsLeaf(*leaf) && !objectIds_.contains(ref.index)) {
        const std::int32_t id = NextId();
        // Registered directly and not through IdOf, which would also queue the leaf and have it
        // written twice.
        objectIds_.emplace(ref.index, id);
        WriteClass(*leaf, id);
        return;
    }
    const std::int32_t id = IdOf(ref);
    out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out_.I32(id);
}

// The first use writes the text under a new id, and later equal strings cite that id.
void NrbfWriter::WriteString(const std::string& text) {
    const auto found = stringIds_.find(text);
    if (found != stringIds_.end()) {
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out_.I32(found->second);
        return;
    }
    const std::int32_t id = NextId();
    stringIds_.emplace(text, id);
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    out_.I32(id);
    out_.String(text);
}

void NrbfWriter::WritePrimitiveArray(const PrimitiveArray& array, std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(array.values.size()));
    out_.U8(static_cast<std::uint8_t>(array.type));
    for (const Primitive& value : array.values) {
        // The kind is named once for the whole array and the values follow bare, so a value of
        // another kind would be read back wrongly.
        if (TypeOf(value) != array.type) {
            throw FormatError("cannot write a primitive array holding another kind");
        }
        out_.PrimitiveValue(value);
    }
}

void NrbfWriter::WriteObjectArray(const ObjectArray& array, std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(array.stringsOnly ? RecordType::ArraySingleString
                                                        : RecordType::ArraySingleObject));
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(array.elements.size()));
    WriteElements(array.stringsOnly ? TypeInfo::String() : TypeInfo::AnyObject(), array.elements);
}

void NrbfWriter::WriteBinaryArray(const BinaryArray& array, std::int32_t id) {
    std::size_t count = array.lengths.empty() ? 0 : 1;
    // Lengths of 2 and 3 call for 1 * 2 * 3 = 6 elements.
    for (const std::int32_t length : array.lengths) {
        count *= static_cast<std::size_t>(std::max(length, 0));
    }
    // Lower bounds must be present exactly when the layout has them, one for each dimension,
    // because the loop below writes whatever the list holds.
    if (array.lengths.empty() || count != array.elements.size() ||
        HasLowerBounds(array.layout) != !array.lowerBounds.empty() ||
        (!array.lowerBounds.empty() && array.lowerBounds.size() != array.lengths.size())) {
        throw FormatError("cannot write an array whose lengths do not match its elements");
    }
    // Declared before the array record starts, as WriteTypeExtra looks up the id in the middle of
    // it.
    if (NeedsLibrary(array.element)) {
        DeclareLibrary(array.element.library);
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    out_.I32(id);
    out_.U8(static_cast<std::uint8_t>(array.layout));
    out_.I32(static_cast<std::int32_t>(array.lengths.size()));
    for (const std::int32_t length : array.lengths) {
        out_.I32(length);
    }
    for (const std::int32_t bound : array.lowerBounds) {
        out_.I32(bound);
    }
    out_.U8(static_cast<std::uint8_t>(array.element.kind));
    WriteTypeExtra(array.element);
    WriteElements(array.element, array.elements);
}

// Packs neighbouring nulls into runs: 300 nulls become a run of 255 and one of 45, while 256
// become a run of 255 and a single null record.
void NrbfWriter::WriteElements(const TypeInfo& type, const std::vector<Value>& elements) {
    for (std::size_t i = 0; i < elements.size();) {
        std::size_t nulls = 0;
        // Primitive elements are bare values with no room for null records, so they skip the count
        // and go to WriteMemberValue one by one. The bounds test must precede the element access.
        while (type.kind != BinaryType::Primitive && i + nulls < elements.size() &&
               nulls < kMaxNullRun && std::holds_alternative<std::monostate>(elements[i + nulls])) {
            ++nulls;
        }
        if (nulls > 1) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            out_.U8(static_cast<std::uint8_t>(nulls));
            i += nulls;
        } else {
            WriteMemberValue(type, elements[i]);
            ++i;
        }
    }
}

}  // namespace format
