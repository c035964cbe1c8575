/*
 * Writes graphs with NrbfWriter, reads them back with NrbfReader and expects no difference. Small
 * helpers build a graph around a single object or a single typed value, so each test can aim at
 * one part of the format: primitives, strings, runs of nulls, array shapes and shared class
 * layouts. Two tests use one side alone: a stream laid out by hand checks the reader, and graphs
 * whose values break their declared types check the writer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GraphEquivalence.h"
#include "GraphSummary.h"
#include "SampleGraph.h"
#include "format/ByteWriter.h"
#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"

namespace format::testing {
namespace {

Graph RoundTrip(const Graph& graph) {
    return NrbfReader::Read(NrbfWriter::Write(graph));
}

Graph SingleObject(Object object) {
    Graph graph;
    // Add returns the reference that SetRoot needs, so the object goes in first.
    graph.SetRoot(graph.Add(std::move(object)));
    return graph;
}

// A record holding one member of the given type and value.
Graph Holding(TypeInfo type, Value value) {
    ClassRecord record = SampleClass("Holder");
    record.members.push_back({"value", std::move(type), std::move(value)});
    return SingleObject(std::move(record));
}

TEST(NrbfRoundTrip, SampleGraphComesBackWhole) {
    const Graph sample = SampleGraph();
    const Graph loaded = RoundTrip(sample);
    EXPECT_EQ(DifferenceBetween(sample, loaded), "");
    // A second check that does not rely on the matcher: the totals must agree as well.
    EXPECT_EQ(Summarise(loaded), Summarise(sample));
}

TEST(NrbfRoundTrip, ObjectReachedTwiceLoadsAsOneObject) {
    const Graph loaded = RoundTrip(SampleGraph());
    const auto& root = std::get<ClassRecord>(loaded.At(loaded.Root()));
    const Ref boss = std::get<Ref>(root.Find("boss")->value);
    const auto& group = std::get<ClassRecord>(loaded.At(std::get<Ref>(root.Find("group")->value)));
    // Equal references mean the same object, not merely an equal one. Both members of the group
    // must lead to the very object the root calls its boss.
    EXPECT_EQ(std::get<Ref>(group.Find("leader")->value), boss);
    EXPECT_EQ(std::get<Ref>(group.Find("follower")->value), boss);
    // Changing the shared object through one path is seen through the other.
    Graph edited = loaded;
    // A copied graph keeps its numbering, so references taken from loaded are valid in edited.
    // Index 2 must be the member "level", which the check below looks up by name.
    std::get<ClassRecord>(edited.At(boss)).members[2].value = Primitive{std::int64_t{9}};
    const auto& leader =
        std::get<ClassRecord>(edited.At(std::get<Ref>(group.Find("leader")->value)));
    EXPECT_EQ(std::get<Primitive>(leader.Find("level")->value), Primitive{std::int64_t{9}});
}

TEST(NrbfRoundTrip, EveryPrimitiveKindKeepsItsExtremes) {
    const std::vector<Primitive> values = {
        Primitive{true},
        Primitive{false},
        Primitive{std::uint8_t{255}},
        Primitive{Char{U'\u00e9'}},
        Primitive{Char{U'\U0001F409'}},
        Primitive{Decimal{"-79228162514264337593543950335"}},
        Primitive{-0.1},
        Primitive{std::numeric_limits<double>::infinity()},
        Primitive{std::numeric_limits<std::int16_t>::min()},
        Primitive{std::numeric_limits<std::int32_t>::min()},
        Primitive{std::numeric_limits<std::int64_t>::max()},
        Primitive{std::int8_t{-128}},
        Primitive{3.25F},
        Primitive{TimeSpan{-36000000000}},
        Primitive{DateTime{0x48D5F3A2B1C0E000ULL}},
        Primitive{std::numeric_limits<std::uint16_t>::max()},
        Primitive{std::numeric_limits<std::uint32_t>::max()},
        Primitive{std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Primitive& value : values) {
        SCOPED_TRACE(static_cast<int>(TypeOf(value)));
        // Each value goes out twice: once under its own declared type, and once in a member that
        // takes any object, where the kind has to travel with the value. The array after this loop
        // is a third way to store it.
        for (const TypeInfo& type : {TypeInfo::Of(TypeOf(value)), TypeInfo::AnyObject()}) {
            const Graph graph = Holding(type, value);
            EXPECT_EQ(DifferenceBetween(graph, RoundTrip(graph)), "");
        }
        const Graph array = SingleObject(PrimitiveArray{TypeOf(value), {value, value}});
        EXPECT_EQ(DifferenceBetween(array, RoundTrip(array)), "");
    }
}

TEST(NrbfRoundTrip, StringsOfEveryLengthClass) {
    // The lengths sit at the steps of the length prefix, which holds seven bits per byte: 127 fits
    // in one byte, 128 needs two and 20000, being over 16383, needs three. The empty string must
    // come back as a string and not as a null.
    for (const std::string& text :
         {std::string{}, std::string{"Skeleton"}, std::string(127, 'a'), std::string(128, 'b'),
          std::string(20000, 'c'), std::string{"Dr\u00e4chenh\u00f6hle \U0001F409"}}) {
        const Graph graph = Holding(TypeInfo::String(), text);
        EXPECT_EQ(DifferenceBetween(graph, RoundTrip(graph)), "") << text.size();
    }
}

TEST(NrbfRoundTrip, RunsOfNullsOfEveryLength) {
    // A one-byte count reaches 255, so 254, 255 and 256 test both sides of that limit, while 511
    // and 600 need more than two such counts or a wider one.
    for (const std::size_t run : {1U, 2U, 254U, 255U, 256U, 511U, 600U}) {
        for (const bool strings : {false, true}) {
            // New elements are null, and the strings put at both ends show whether the run came
            // back with its exact length: one null too many or too few would move the last string.
            std::vector<Value> elements(run + 2);
            elements.front() = std::string{"first"};
            elements.back() = std::string{"last"};
            const Graph graph = SingleObject(ObjectArray{strings, std::move(elements)});
            EXPECT_EQ(DifferenceBetween(graph, RoundTrip(graph)), "") << run;
        }
    }
}

TEST(NrbfRoundTrip, ArrayShapes) {
    const TypeInfo cell = TypeInfo::Class("Vellumfall.Sample.Cell", kSampleLibrary);
    // Each shape lists its layout, lengths, lower bounds, element type and elements. The number of
    // elements is the product of the lengths: {1, 2, 2} needs 4, {2, 1} needs 2 and {2, 0} needs
    // none. The offset layouts carry one lower bound per dimension, which may be negative.
    const std::vector<BinaryArray> shapes = {
        {BinaryArrayType::Single,
         {3},
         {},
         TypeInfo::Of(PrimitiveType::Int16),
         {Primitive{std::int16_t{1}}, Primitive{std::int16_t{2}}, Primitive{std::int16_t{3}}}},
        {BinaryArrayType::Rectangular, {2, 0}, {}, cell, {}},
        {BinaryArrayType::Rectangular,
         {1, 2, 2},
         {},
         TypeInfo::String(),
         {std::string{"a"}, Value{}, Value{}, std::string{"a"}}},
        {BinaryArrayType::RectangularOffset,
         {2, 1},
         {-1, 5},
         TypeInfo::AnyObject(),
         {Primitive{7}, std::string{"b"}}},
        {BinaryArrayType::SingleOffset,
         {1},
         {10},
         TypeInfo::Of(PrimitiveType::Double),
         {Primitive{0.5}}},
    };
    for (const BinaryArray& shape : shapes) {
        SCOPED_TRACE(static_cast<int>(shape.layout));
        const Graph graph = SingleObject(shape);
        EXPECT_EQ(DifferenceBetween(graph, RoundTrip(graph)), "");
    }
}

TEST(NrbfRoundTrip, RepeatedClassesShareOneMemberList) {
    Graph graph;
    ObjectArray cells;
    for (int i = 0; i < 50; ++i) {
        ClassRecord cell = SampleClass("Cell");
        cell.members = {IntMember("Type", i), IntMember("FloorTileCode", i * 2)};
        cells.elements.emplace_back(graph.Add(std::move(cell)));
    }
    // Same name, other members: must not reuse the first layout.
    ClassRecord odd = SampleClass("Cell");
    odd.members = {IntMember("Other", 1)};
    // The odd cell comes last, when the first layout is already known under the same name, so a
    // writer that looked at the name alone would give it the wrong members.
    cells.elements.emplace_back(graph.Add(std::move(odd)));
    graph.SetRoot(graph.Add(std::move(cells)));
    // The size is checked as well as the content. Fifty cells at 22 bytes make 1100, which leaves
    // room under the limit of 1500 for the first layout and the odd cell; fifty full member lists
    // would pass 3000.
    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(graph);
    EXPECT_EQ(DifferenceBetween(graph, NrbfReader::Read(bytes)), "");
    // A later cell takes 22 bytes with its reference; one with its whole member list over 60.
    EXPECT_LT(bytes.size(), 50U * 30U);
}

TEST(NrbfRoundTrip, ReadsInlineObjectsAndReferencesMadeBeforeTheirObject) {
    // Laid out by hand as other writers do: a nested class inline in its member and a
    // reference to a string that only comes later at the top level.
    ByteWriter out;
    out.U8(0);
    // Root id 1, header id -1 and version 1.0; the class written with id 1 below is the root.
    for (const std::int32_t field : {1, -1, 1, 0}) {
        out.I32(field);
    }
    out.U8(12);  // library 2
    out.I32(2);
    out.String("Lib");
    out.U8(5);  // class 1 with members "inner" (class) and "name" (string)
    out.I32(1);
    out.String("Outer");
    out.I32(2);
    out.String("inner");
    out.String("name");
    // The type bytes of both members come first, 4 for the class and 1 for the string. Only then
    // follows the extra information for the class member: its class name and library id.
    out.U8(4);
    out.U8(1);
    out.String("Inner");
    // The first 2 is the library of the declared type Inner and ends the member types; the second
    // is the library of Outer itself. The values of the members start after it.
    out.I32(2);
    out.I32(2);
    out.U8(5);  // inline class 3 with one int member
    out.I32(3);
    out.String("Inner");
    out.I32(1);
    out.String("n");
    // Type byte 0 marks a primitive member and 8 gives its kind, a 32-bit integer. The library id
    // 2 and the value 77 follow.
    out.U8(0);
    out.U8(8);
    out.I32(2);
    out.I32(77);
    out.U8(9);  // reference to string 4, defined below
    out.I32(4);
    out.U8(6);
    out.I32(4);
    out.String("later");
    out.U8(11);
    const Graph graph = NrbfReader::Read(out.Take());
    const auto& outer = std::get<ClassRecord>(graph.At(graph.Root()));
    EXPECT_EQ(outer.name, "Outer");
    EXPECT_EQ(outer.library, "Lib");
    // The member holds the text itself and not a Ref, so the reader must fill it in once string 4
    // has been read.
    EXPECT_EQ(std::get<std::string>(outer.Find("name")->value), "later");
    const auto& inner = std::get<ClassRecord>(graph.At(std::get<Ref>(outer.Find("inner")->value)));
    EXPECT_EQ(std::get<Primitive>(inner.members.at(0).value), Primitive{77});
}

TEST(NrbfWriterChecks, ValuesThatDoNotFitTheirTypeAreRefused) {
    Graph other = SampleGraph();
    // Each graph has one fault, in order: a 64-bit value in a 32-bit member, a null in a primitive
    // member, a number declared as a string, a string declared as a class, a reference to no
    // object, a double in an integer array, one element where 2 x 2 needs four, and a graph
    // without a root. A failure prints the position in this list, counted from 0.
    const std::vector<Graph> wrong = {
        Holding(TypeInfo::Of(PrimitiveType::Int32), Primitive{std::int64_t{1}}),
        Holding(TypeInfo::Of(PrimitiveType::Int32), Value{}),
        Holding(TypeInfo::String(), Primitive{1}),
        Holding(TypeInfo::Class("X", kSampleLibrary), std::string{"text"}),
        Holding(TypeInfo::AnyObject(), Ref{99}),
        SingleObject(PrimitiveArray{PrimitiveType::Int32, {Primitive{1.0}}}),
        SingleObject(BinaryArray{
            BinaryArrayType::Rectangular, {2, 2}, {}, TypeInfo::AnyObject(), {Value{}}}),
        Graph{},
    };
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        EXPECT_THROW(NrbfWriter::Write(wrong[i]), FormatError) << i;
    }
}

}  // namespace
}  // namespace format::testing
