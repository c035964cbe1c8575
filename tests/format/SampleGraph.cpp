/*
 * Builds in-memory object graphs for tests to write out and read back. The helpers work from the
 * leaves up: a record or array goes into the Graph first, and the Ref that Add returns is then
 * stored in whatever contains it, up to the root passed to SetRoot. Sharing is expressed by
 * storing one Ref in several places. Values come from constants and loop counters alone, so the
 * same arguments give the same graph.
 */
#include "SampleGraph.h"

namespace format::testing {

ClassRecord SampleClass(const std::string& name) {
    return ClassRecord{"Vellumfall.Sample." + name, kSampleLibrary, {}};
}

Member IntMember(const std::string& name, std::int32_t value) {
    return Member{name, TypeInfo::Of(PrimitiveType::Int32), Primitive{value}};
}

namespace {

// The codes are derived from type: 5 gives FloorTileCode 15 and FurnitureTileCode -5. The cast
// keeps the negated value a 16-bit one, matching its declared Int16.
Ref AddCell(Graph& graph, std::int32_t type, bool explored) {
    ClassRecord cell = SampleClass("Cell");
    cell.members = {IntMember("Type", type),
                    IntMember("FloorTileCode", type * 3),
                    {"FurnitureTileCode", TypeInfo::Of(PrimitiveType::Int16),
                     Primitive{static_cast<std::int16_t>(-type)}},
                    {"Explored", TypeInfo::Of(PrimitiveType::Boolean), Primitive{explored}}};
    return graph.Add(std::move(cell));
}

// Three by four cells with a hole in the middle, every other cell explored.
Ref AddGrid(Graph& graph) {
    BinaryArray grid{BinaryArrayType::Rectangular,
                     {3, 4},
                     {},
                     TypeInfo::Class("Vellumfall.Sample.Cell", kSampleLibrary),
                     {}};
    // Twelve elements fill the 3 by 4 lengths. With four cells to a row, index 5 is row 1, column
    // 1; it gets a null and no record, so the graph gains 11 cells.
    for (std::int32_t i = 0; i < 12; ++i) {
        if (i == 5) {
            grid.elements.emplace_back(std::monostate{});
        } else {
            grid.elements.emplace_back(AddCell(graph, i, i % 2 == 0));
        }
    }
    return graph.Add(std::move(grid));
}

// Both members hold the same Ref, so a reader that rebuilt two equal monsters instead of one would
// change the graph although all values still matched.
Ref AddGroup(Graph& graph, Ref shared) {
    ClassRecord group = SampleClass("Group");
    const TypeInfo monster = TypeInfo::Class("Vellumfall.Sample.Monster", kSampleLibrary);
    group.members = {{"leader", monster, shared}, {"follower", monster, shared}};
    return graph.Add(std::move(group));
}

Ref AddMonster(Graph& graph) {
    ClassRecord position = SampleClass("Position");
    position.members = {IntMember("x", 7), IntMember("y", -2)};
    const Ref at = graph.Add(std::move(position));
    ClassRecord monster = SampleClass("Monster");
    monster.members = {
        {"EnemyName", TypeInfo::String(), std::string{"Skeleton"}},
        {"OrigLocation", TypeInfo::Class("Vellumfall.Sample.Position", kSampleLibrary), at},
        {"level", TypeInfo::Of(PrimitiveType::Int64), Primitive{std::int64_t{3}}},
        {"speed", TypeInfo::Of(PrimitiveType::Single), Primitive{1.5F}},
        {"title", TypeInfo::String(), Value{}}};
    return graph.Add(std::move(monster));
}

// The numbers array is reached three ways, through its own member, the last mixed element and the
// first jagged element, so an array is shared here as well as a class record.
Ref AddArrays(Graph& graph, Ref shared) {
    const Ref numbers = graph.Add(PrimitiveArray{
        PrimitiveType::Int32, {Primitive{1}, Primitive{-5}, Primitive{1 << 20}, Primitive{0}}});
    const Ref bytes = graph.Add(PrimitiveArray{
        PrimitiveType::Byte, {Primitive{std::uint8_t{200}}, Primitive{std::uint8_t{7}}}});
    std::vector<Value> names = {std::string{"Skeleton"}, Value{}, std::string{"Ghoul"}};
    const Ref nameArray = graph.Add(ObjectArray{true, std::move(names)});
    // Indexes 0 to 2 and 299 are filled below, which leaves 296 nulls in a row, more than a
    // one-byte count can hold.
    std::vector<Value> mixed(300);  // long runs of nulls around a few values
    mixed[0] = shared;
    mixed[1] = Primitive{std::int32_t{42}};
    mixed[2] = std::string{"Ghoul"};
    mixed[299] = numbers;
    const Ref mixedArray = graph.Add(ObjectArray{false, std::move(mixed)});
    const Ref jagged = graph.Add(BinaryArray{BinaryArrayType::Jagged,
                                             {2},
                                             {},
                                             TypeInfo::ArrayOf(PrimitiveType::Int32),
                                             {numbers, Value{}}});
    ClassRecord arrays = SampleClass("Arrays");
    arrays.members = {{"numbers", TypeInfo::ArrayOf(PrimitiveType::Int32), numbers},
                      {"bytes", TypeInfo::ArrayOf(PrimitiveType::Byte), bytes},
                      {"names", TypeInfo::Of(BinaryType::StringArray), nameArray},
                      {"mixed", TypeInfo::Of(BinaryType::ObjectArray), mixedArray},
                      {"jagged", TypeInfo::Class("System.Int32[][]", kSampleLibrary), jagged}};
    return graph.Add(std::move(arrays));
}

// One call adds 1,968 entries to the graph: 1,764 cells, 100 positions, 100 monsters, three arrays
// and the floor record. The floor number shifts the cell types and sets level and seed, so floors
// differ from one another.
Ref AddFloor(Graph& graph, int floor) {
    constexpr std::int32_t kSide = 42;
    constexpr int kMonsters = 100;
    BinaryArray grid{BinaryArrayType::Rectangular,
                     {kSide, kSide},
                     {},
                     TypeInfo::Class("Vellumfall.Sample.Cell", kSampleLibrary),
                     {}};
    // Types stay within 0 to 6: cell 10 on floor 2 gets (10 + 2) % 7 = 5. One cell in three is
    // explored, 588 of 1,764.
    for (std::int32_t i = 0; i < kSide * kSide; ++i) {
        grid.elements.emplace_back(AddCell(graph, (i + floor) % 7, i % 3 == 0));
    }
    ObjectArray monsters;
    ObjectArray group;
    for (int i = 0; i < kMonsters; ++i) {
        ClassRecord position = SampleClass("Position");
        // Monsters are placed row by row: number 57 stands at x 15, y 1, since 57 = 42 + 15.
        position.members = {IntMember("x", i % kSide), IntMember("y", i / kSide)};
        ClassRecord monster = SampleClass("Monster");
        monster.members = {
            {"EnemyName", TypeInfo::String(), std::string{i % 2 ? "Skeleton" : "Ghoul"}},
            IntMember("State", i % 3),
            {"OrigLocation", TypeInfo::Class("Vellumfall.Sample.Position", kSampleLibrary),
             graph.Add(std::move(position))},
            IntMember("level", floor)};
        monsters.elements.emplace_back(graph.Add(std::move(monster)));
        // Copies the Ref just stored rather than adding the monster again, so the two lists are
        // separate arrays over the same 100 records.
        group.elements.push_back(monsters.elements.back());
    }
    const TypeInfo list = TypeInfo::Of(BinaryType::ObjectArray);
    ClassRecord record = SampleClass("Floor");
    record.members = {{"GridEntries", TypeInfo::Class("Vellumfall.Sample.Cell[,]", kSampleLibrary),
                       graph.Add(std::move(grid))},
                      {"Encounters", list, graph.Add(std::move(monsters))},
                      {"group", list, graph.Add(std::move(group))},
                      IntMember("seed", 1000 + floor)};
    return graph.Add(std::move(record));
}

}  // namespace

// Ten floors come to 19,682 entries: ten times 1,968, plus the floor list and the root. With
// floors at 0 the list is empty and CurrentFloor is -1.
Graph RunLikeGraph(int floors) {
    Graph graph;
    ObjectArray list;
    for (int floor = 0; floor < floors; ++floor) {
        list.elements.emplace_back(AddFloor(graph, floor));
    }
    ClassRecord root = SampleClass("Save");
    root.members = {{"Floors", TypeInfo::Of(BinaryType::ObjectArray), graph.Add(std::move(list))},
                    IntMember("CurrentFloor", floors - 1)};
    graph.SetRoot(graph.Add(std::move(root)));
    return graph;
}

Graph SampleGraph() {
    Graph graph;
    // Added first because its Ref is passed on to the group and the arrays; counting boss, it ends
    // up stored in four places.
    const Ref shared = AddMonster(graph);
    ClassRecord stamp{"System.Version",
                      "",
                      {IntMember("_Major", 1), IntMember("_Minor", 2), IntMember("_Build", 3),
                       IntMember("_Revision", 4)}};
    ClassRecord root = SampleClass("Save");
    // Two members are declared AnyObject: boxed holds the double 2.25, whose type the declaration
    // does not tell, and nothing holds a null.
    root.members = {
        {"GridEntries", TypeInfo::Class("Vellumfall.Sample.Cell[,]", kSampleLibrary),
         AddGrid(graph)},
        {"group", TypeInfo::Class("Vellumfall.Sample.Group", kSampleLibrary),
         AddGroup(graph, shared)},
        {"boss", TypeInfo::Class("Vellumfall.Sample.Monster", kSampleLibrary), shared},
        {"arrays", TypeInfo::Class("Vellumfall.Sample.Arrays", kSampleLibrary),
         AddArrays(graph, shared)},
        {"version", TypeInfo::SystemClass("System.Version"), graph.Add(std::move(stamp))},
        {"boxed", TypeInfo::AnyObject(), Primitive{2.25}},
        {"CurrentFloor", TypeInfo::Of(PrimitiveType::Int32), Primitive{std::int32_t{1}}},
        {"nothing", TypeInfo::AnyObject(), Value{}}};
    graph.SetRoot(graph.Add(std::move(root)));
    return graph;
}

}  // namespace format::testing
