/*
 * Parses a record stream in one forward pass, then resolves references in a second pass over the
 * finished graph. Ids from the stream map to slots, and during the first pass a Ref inside a value
 * is a slot index, which lets a record mention an object that comes later. ResolveAll replaces
 * these with graph indices or string text and checks each against its declared type. Records nest
 * by mutual recursion between ReadDefinition and ReadValueRecord, bounded by a depth that is
 * passed along. A reader serves one stream, since its slots, layouts, libraries and null allowance
 * build up as it reads.
 */
#include "format/NrbfReader.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "format/FormatError.h"
#include "format/NrbfTypeCheck.h"

namespace format {

namespace {

constexpr std::uint8_t kLastRecordType = static_cast<std::uint8_t>(RecordType::ArraySingleString);
constexpr std::int32_t kMaxRank = 32;
// Runs of nulls describe many elements in a few bytes; how many a stream may expand to is
// bounded by its size, so a small hostile stream cannot ask for a huge array.
constexpr std::size_t kNullsPerByte = 4;
constexpr std::size_t kLeastNullAllowance = 1 << 16;
// The shortest record that makes an object: a class sharing an earlier layout, no members.
constexpr std::size_t kSmallestObjectRecord = 9;

// Jagged layouts count as rank one too: their inner arrays are elements with records of their own.
bool IsSingleRank(BinaryArrayType layout) {
    return layout != BinaryArrayType::Rectangular && layout != BinaryArrayType::RectangularOffset;
}

}  // namespace

// The allowance has a floor for small streams: 1,000 bytes get 65,536 nulls, while 100,000 bytes
// get 400,000. It is one budget for the whole stream, not one per array.
NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
    : in_(bytes),
      limits_(limits),
      nullAllowance_(std::max(kLeastNullAllowance, bytes.size() * kNullsPerByte)) {}

Graph NrbfReader::Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    NrbfReader reader(bytes, limits);
    return reader.ReadAll();
}

Graph NrbfReader::ReadAll() {
    // For the graph this is an upper bound: 900 bytes cannot define more than 100 objects. For
    // slotOfId_ it is just a hint, because strings and references claim slots with shorter
    // records.
    graph_.Reserve(in_.Remaining() / kSmallestObjectRecord);
    slotOfId_.reserve(in_.Remaining() / kSmallestObjectRecord);
    ReadHeader();
    for (;;) {
        const RecordType type = NextRecord();
        if (type == RecordType::MessageEnd) {
            break;
        }
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary();
        } else {
            // The returned value is dropped, as a top-level record matters through the slot and
            // graph object it leaves behind.
            ReadDefinition(type, 0);
        }
    }
    if (in_.Remaining() != 0) {
        in_.Fail(fmt::format("{} bytes after the end record", in_.Remaining()));
    }
    // This has to wait for the end record, because a reference may name an object defined after
    // it.
    ResolveAll();
    // graph_ is a member, so without the move it would be copied; the reader is not used
    // afterwards.
    return std::move(graph_);
}

void NrbfReader::ReadHeader() {
    if (in_.Remaining() == 0) {
        in_.Fail("the stream is empty");
    }
    if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        in_.Fail("the stream does not start with a header record");
    }
    // The root id is merely remembered here. Its object has not been read yet, so ResolveAll
    // checks that it exists.
    rootId_ = in_.I32();
    in_.I32();  // the header id carries nothing for a plain object graph
    const std::int32_t major = in_.I32();
    const std::int32_t minor = in_.I32();
    if (major != 1 || minor != 0) {
        in_.Fail(fmt::format("unsupported stream version {}.{}", major, minor));
    }
    if (rootId_ == 0) {
        in_.Fail("the header names no root object");
    }
}

RecordType NrbfReader::NextRecord() {
    const std::uint8_t code = in_.U8();
    // Code 0 is the header's own, which ReadHeader has already consumed, so a second header fails
    // here.
    if (code == 0 || code > kLastRecordType) {
        in_.Fail(fmt::format("unknown or misplaced record type {}", code));
    }
    return static_cast<RecordType>(code);
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = in_.I32();
    std::string name = in_.String();
    // emplace leaves an existing entry alone and reports it, so a repeated id fails instead of
    // renaming a library that earlier records used. Library ids live in their own map and may
    // equal object ids.
    if (!libraries_.emplace(id, std::move(name)).second) {
        in_.Fail(fmt::format("library id {} declared twice", id));
    }
}

// Callers pass the result straight to libraries_.at, which cannot throw after this check.
std::int32_t NrbfReader::ReadLibraryId() {
    const std::int32_t id = in_.I32();
    if (!libraries_.contains(id)) {
        in_.Fail(fmt::format("library id {} was never declared", id));
    }
    return id;
}

// Refuses 0 but accepts negative ids. Whether the id is already taken is found out later, when its
// slot is marked as defined.
std::int32_t NrbfReader::ReadNewId() {
    const std::int32_t id = in_.I32();
    if (id == 0) {
        in_.Fail("object id 0");
    }
    return id;
}

// Gives the slot index for an id, making an undefined slot at its first mention, be that a
// reference or a definition. If id 7 comes first it gets slot 0 and keeps it, since slots are
// never removed. A new slot may reallocate slots_, so a Slot reference must not be held across a
// call that can add one.
std::size_t NrbfReader::SlotOf(std::int32_t id) {
    const auto [found, isNew] = slotOfId_.emplace(id, slots_.size());
    if (isNew) {
        Slot slot;
        slot.id = id;
        slots_.push_back(std::move(slot));
    }
    return found->second;
}

// Stores a finished object and returns its slot index, not its graph index. If id 7 owns slot 3
// and the object lands at graph index 1, the slot records 1 and the caller gets Ref{3}, which
// Resolve later turns into Ref{1}. Callers read the contents first, so nested objects enter the
// graph before the one that holds them.
Ref NrbfReader::Define(std::int32_t id, Object object) {
    Slot& slot = slots_[SlotOf(id)];
    if (slot.defined) {
        in_.Fail(fmt::format("object id {} defined twice", id));
    }
    slot.defined = true;
    slot.object = graph_.Add(std::move(object));
    return Ref{SlotOf(id)};
}

Value NrbfReader::ReadDefinition(RecordType type, int depth) {
    // Top-level records have depth 0 and each nesting adds one, so with a limit of 64 depth 64
    // passes and 65 fails. This keeps the recursion from exhausting the stack.
    if (depth > limits_.maxDepth) {
        in_.Fail(fmt::format("records nest deeper than {}", limits_.maxDepth));
    }
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClass(type, depth);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
            in_.Fail("class records without member types are not supported");
        case RecordType::BinaryObjectString: {
            const std::int32_t id = ReadNewId();
            Slot& slot = slots_[SlotOf(id)];
            if (slot.defined) {
                in_.Fail(fmt::format("object id {} defined twice", id));
            }
            slot.defined = true;
            slot.isString = true;
            slot.text = in_.String();
            // Strings stay out of the graph: the text is copied into the value here and kept in
            // the slot for references to copy later.
            return slot.text;
        }
        case RecordType::ArraySinglePrimitive:
            return ReadPrimitiveArray();
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadObjectArray(type == RecordType::ArraySingleString, depth);
        case RecordType::BinaryArray:
            return ReadBinaryArray(depth);
        // Nulls, references and boxed primitives end up here when they stand at the top level;
        // inside objects ReadValueRecord handles them itself.
        default:
            in_.Fail(fmt::format("record type {} cannot stand here", static_cast<int>(type)));
    }
}

// Reads one member or element. nullRun is null where a run of nulls is not allowed, as for class
// members; otherwise it is written just for a run, so the caller sets it to 0 beforehand and can
// tell a run from a single value.
Value NrbfReader::ReadValueRecord(int depth, std::size_t* nullRun) {
    RecordType type = NextRecord();
    // Library declarations may come directly before the nested object that needs them, so they are
    // taken in here without counting as a value.
    while (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        type = NextRecord();
    }
    switch (type) {
        case RecordType::ObjectNull:
            return std::monostate{};
        case RecordType::MemberReference:
            // The id may be unknown so far, which creates an undefined slot. An id of 0 also
            // passes here, but no record can define it, so Resolve rejects it.
            return Ref{SlotOf(in_.I32())};
        case RecordType::MemberPrimitiveTyped: {
            const std::uint8_t code = in_.U8();
            if (!IsKnownPrimitive(code)) {
                in_.Fail(fmt::format("unknown primitive kind {}", code));
            }
            return in_.PrimitiveValue(static_cast<PrimitiveType>(code));
        }
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!nullRun) {
                in_.Fail("a run of nulls outside an array");
            }
            // The two run records differ in the width of their count: one byte or four.
            const std::int32_t count =
                type == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
            if (count < 1) {
                in_.Fail(fmt::format("run of {} nulls", count));
            }
            *nullRun = static_cast<std::size_t>(count);
            return std::monostate{};
        }
        case RecordType::MessageEnd:
        case RecordType::SerializedStreamHeader:
            in_.Fail("a value was expected");
        default:
            return ReadDefinition(type, depth + 1);
    }
}

Ref NrbfReader::ReadClass(RecordType type, int depth) {
    const std::int32_t id = ReadNewId();
    ClassRecord record;
    if (type == RecordType::ClassWithId) {
        const std::int32_t layoutId = in_.I32();
        const auto layout = layouts_.find(layoutId);
        if (layout == layouts_.end()) {
            in_.Fail(fmt::format("class layout {} was never described", layoutId));
        }
        // The copy brings names and types with values still unset. Records of this kind add no
        // layout themselves, so layoutId must be the id of the record that spelled the layout out.
        record = layout->second;
    } else {
        record = ReadClassLayout(type);
        // The layout is stored before the member values are read, so that a nested object of the
        // same class, such as the next node of a list, can already share it. It also keeps the
        // stored copy free of this object's values.
        layouts_.emplace(id, record);
    }
    // Primitive members are bare bytes without a record type, so the declared kind alone decides
    // how many are consumed; other members are full records.
    for (Member& member : record.members) {
        member.value = member.type.kind == BinaryType::Primitive
                           ? Value{in_.PrimitiveValue(member.type.primitive)}
                           : ReadValueRecord(depth, nullptr);
    }
    return Define(id, std::move(record));
}

ClassRecord NrbfReader::ReadClassLayout(RecordType type) {
    ClassRecord record;
    record.name = in_.String();
    const std::int32_t count = in_.I32();
    // Each member takes at least a name length and a type byte.
    if (count < 0 || static_cast<std::size_t>(count) > in_.Remaining() / 2) {
        in_.Fail(fmt::format("member count {} with {} bytes left", count, in_.Remaining()));
    }
    record.members.resize(static_cast<std::size_t>(count));
    // The layout is stored by column: all names, then all type bytes, then the extra details of
    // those types that have any. Members a and b arrive as a, b, kind of a, kind of b, details of
    // a, details of b, so these loops cannot be merged.
    for (Member& member : record.members) {
        member.name = in_.String();
    }
    for (Member& member : record.members) {
        const std::uint8_t kind = in_.U8();
        if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail(fmt::format("unknown member type {}", kind));
        }
        member.type.kind = static_cast<BinaryType>(kind);
    }
    for (Member& member : record.members) {
        member.type = ReadTypeExtra(member.type.kind);
    }
    // The library id follows the type details, so it can be read only now. For system classes
    // there is none and library stays empty.
    if (type == RecordType::ClassWithMembersAndTypes) {
        record.library = libraries_.at(ReadLibraryId());
    }
    return record;
}

// Reads what follows a type byte: a primitive code, a class name, or a class name with a library
// id. The remaining kinds consume nothing.
TypeInfo NrbfReader::ReadTypeExtra(BinaryType kind) {
    TypeInfo type = TypeInfo::Of(kind);
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            const std::uint8_t code = in_.U8();
            if (!IsKnownPrimitive(code)) {
                in_.Fail(fmt::format("unknown primitive kind {}", code));
            }
            type.primitive = static_cast<PrimitiveType>(code);
            break;
        }
        case BinaryType::SystemClass:
            type.className = in_.String();
            break;
        case BinaryType::Class:
            type.className = in_.String();
            type.library = libraries_.at(ReadLibraryId());
            break;
        default:
            break;
    }
    return type;
}

// Refuses counts the rest of the stream cannot fill, before memory is reserved. With 100 bytes
// left, at most 25 Int32 values fit. Other elements need at least one byte each unless they come
// from a run of nulls, so there the unspent allowance is added: 100 + 65,536.
std::size_t NrbfReader::CheckedElementCount(std::int64_t count, const TypeInfo& type) {
    const std::uint64_t left = in_.Remaining();
    const std::uint64_t most = type.kind == BinaryType::Primitive
                                   ? left / MinimumSize(type.primitive)
                                   : left + nullAllowance_;
    if (count < 0 || static_cast<std::uint64_t>(count) > most) {
        in_.Fail(fmt::format("array of {} elements with {} bytes left", count, left));
    }
    return static_cast<std::size_t>(count);
}

Ref NrbfReader::ReadPrimitiveArray() {
    const std::int32_t id = ReadNewId();
    const std::int32_t length = in_.I32();
    const std::uint8_t code = in_.U8();
    if (!IsKnownPrimitive(code)) {
        in_.Fail(fmt::format("unknown primitive kind {}", code));
    }
    PrimitiveArray array{static_cast<PrimitiveType>(code), {}};
    const std::size_t count = CheckedElementCount(length, TypeInfo::Of(array.type));
    array.values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        array.values.push_back(in_.PrimitiveValue(array.type));
    }
    return Define(id, std::move(array));
}

Ref NrbfReader::ReadObjectArray(bool stringsOnly, int depth) {
    const std::int32_t id = ReadNewId();
    const TypeInfo type = stringsOnly ? TypeInfo::String() : TypeInfo::AnyObject();
    const std::size_t count = CheckedElementCount(in_.I32(), type);
    // Define runs after the elements are read, so an element may refer to this very array; SlotOf
    // then makes the slot early.
    return Define(id, ObjectArray{stringsOnly, ReadElements(type, count, depth)});
}

Ref NrbfReader::ReadBinaryArray(int depth) {
    const std::int32_t id = ReadNewId();
    BinaryArray array;
    const std::uint8_t layout = in_.U8();
    if (layout > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
        in_.Fail(fmt::format("unknown array layout {}", layout));
    }
    array.layout = static_cast<BinaryArrayType>(layout);
    const std::int32_t rank = in_.I32();
    if (rank < 1 || rank > kMaxRank || (IsSingleRank(array.layout) && rank != 1)) {
        in_.Fail(fmt::format("array rank {} for layout {}", rank, layout));
    }
    // Lengths 3 and 4 give 12 elements. Capping after each step keeps both factors below 2^31, so
    // the 64-bit product cannot overflow. A later zero still brings the count to 0: 100000,
    // 100000, 0 goes to 2147483647 and then 0.
    std::int64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::int32_t length = in_.I32();
        if (length < 0) {
            in_.Fail(fmt::format("negative array length {}", length));
        }
        array.lengths.push_back(length);
        count = std::min<std::int64_t>(count * length, std::numeric_limits<std::int32_t>::max());
    }
    // Lower bounds come as a block after all the lengths and before the element type, and may be
    // negative.
    if (HasLowerBounds(array.layout)) {
        for (std::int32_t i = 0; i < rank; ++i) {
            array.lowerBounds.push_back(in_.I32());
        }
    }
    const std::uint8_t kind = in_.U8();
    if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        in_.Fail(fmt::format("unknown element type {}", kind));
    }
    array.element = ReadTypeExtra(static_cast<BinaryType>(kind));
    array.elements = ReadElements(array.element, CheckedElementCount(count, array.element), depth);
    return Define(id, std::move(array));
}

std::vector<Value> NrbfReader::ReadElements(const TypeInfo& type, std::size_t count, int depth) {
    std::vector<Value> elements;
    // count may include nulls that have no bytes of their own, so the reservation is held to the
    // bytes left and the vector grows if runs need more.
    elements.reserve(std::min(count, in_.Remaining()));
    while (elements.size() < count) {
        if (type.kind == BinaryType::Primitive) {
            elements.emplace_back(in_.PrimitiveValue(type.primitive));
            continue;
        }
        std::size_t nulls = 0;
        Value value = ReadValueRecord(depth, &nulls);
        // With 7 of 10 elements read, a run of 3 fits and one of 4 fails. The loop condition keeps
        // the subtraction above zero.
        if (nulls > count - elements.size()) {
            in_.Fail(fmt::format("run of {} nulls overruns the array", nulls));
        }
        if (nulls > nullAllowance_) {
            in_.Fail("more runs of nulls than a stream of this size may hold");
        }
        // The spending carries over to nested and later arrays, so many modest runs are limited
        // like one large one. A single null record costs nothing here, as it takes a byte of its
        // own.
        nullAllowance_ -= nulls;
        if (nulls > 0) {
            elements.resize(elements.size() + nulls);
        } else {
            elements.push_back(std::move(value));
        }
    }
    return elements;
}

// Turns a slot index into the string's text or the object's graph index, then checks the result
// against the declared type. It must run once per value: a second pass would take the graph index
// for a slot index.
void NrbfReader::Resolve(Value& value, const TypeInfo& type) {
    if (const auto* ref = std::get_if<Ref>(&value)) {
        const Slot& slot = slots_[ref->index];
        if (!slot.defined) {
            throw FormatError(fmt::format(
                "malformed stream: reference to object id {} that is never defined", slot.id));
        }
        // ref points into value, so it must not be used after this assignment.
        value = slot.isString ? Value{slot.text} : Value{slot.object};
    }
    const std::string problem = MismatchOf(type, value, graph_);
    if (!problem.empty()) {
        throw FormatError("malformed stream: " + problem);
    }
}

void NrbfReader::ResolveAll() {
    // The order of objects does not matter, because the type check looks at the kind of a
    // referenced object and not at its elements. Primitive arrays match no branch, as they cannot
    // hold references.
    for (std::size_t i = 0; i < graph_.Size(); ++i) {
        std::visit(
            [&]<class T>(T& object) {
                if constexpr (std::is_same_v<T, ClassRecord>) {
                    for (Member& member : object.members) {
                        // Raw primitives were read as their declared kind.
                        if (member.type.kind != BinaryType::Primitive) {
                            Resolve(member.value, member.type);
                        }
                    }
                } else if constexpr (std::is_same_v<T, ObjectArray>) {
                    const TypeInfo type =
                        object.stringsOnly ? TypeInfo::String() : TypeInfo::AnyObject();
                    for (Value& element : object.elements) {
                        Resolve(element, type);
                    }
                } else if constexpr (std::is_same_v<T, BinaryArray>) {
                    for (Value& element : object.elements) {
                        Resolve(element, object.element);
                    }
                }
            },
            graph_.At(Ref{i}));
    }
    const auto root = slotOfId_.find(rootId_);
    // A root id that was only referred to has a slot but no definition, so both are tested. A
    // string cannot be the root because it has no graph object.
    if (root == slotOfId_.end() || !slots_[root->second].defined || slots_[root->second].isString) {
        throw FormatError(fmt::format("malformed stream: root object {} is missing", rootId_));
    }
    graph_.SetRoot(slots_[root->second].object);
}

}  // namespace format
