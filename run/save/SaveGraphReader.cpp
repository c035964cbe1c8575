/*
 * Rebuilds a run from the decoded object graph, starting at the root record and following its
 * references down to floors, maps, monsters and altars. Objects that several records may refer to
 * are remembered by reference, so a second reference yields the same object and circular
 * references come to an end. Numbers are checked before they become enum values, sizes or indexes,
 * and a record that does not fit throws, so the caller gets a whole run or none. One reader serves
 * one graph, because its memory is keyed by that graph's references.
 */
#include "run/save/SaveGraphReader.h"

#include "content/Altars.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "format/FormatError.h"
#include "run/SaveGame.h"
#include "run/save/SaveMembers.h"

namespace vf::save {

using format::PrimitiveType;
using format::Ref;

namespace {

// The largest floor a record may describe; a real floor is 21.
constexpr std::int32_t kMaxBound = 4096;
// How deeply groups and cards may lead to further groups and cards; a real run needs three.
constexpr int kMaxNesting = 64;

const std::string& TextOf(const format::Value& value, const char* where) {
    // The result refers to the string inside the graph, so it is valid only as long as the graph
    // is.
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        throw format::FormatError(std::string(where) + ": a value is not a string");
    }
    return *text;
}

}  // namespace

SaveGraphReader::Nesting::Nesting(int& depth) : depth_(depth) {
    if (++depth_ > kMaxNesting) {
        // A constructor that throws gets no destructor call, so the count is put back here. Depth
        // 64 is accepted and 65 is refused.
        --depth_;
        throw format::FormatError("records nest more than " + std::to_string(kMaxNesting) +
                                  " deep");
    }
}

std::shared_ptr<SaveGame> SaveGraphReader::Read(const format::Graph& graph) {
    SaveGraphReader reader(graph);
    return reader.ReadSaveGame(graph.Root());
}

std::shared_ptr<SaveGame> SaveGraphReader::ReadSaveGame(Ref ref) {
    const RecordView view(graph_, ref, "SaveGame");
    auto save = std::make_shared<SaveGame>();
    for (const format::Value& floor : view.Elements("Floors")) {
        save->Floors.push_back(ReadFloor(ElementRef(floor, "SaveGame.Floors")));
    }
    save->CurrentFloor = view.Int("CurrentFloor");
    // The index must lie within the list and its floor must not be null; code that continues the
    // run uses both without checking again.
    if (!save->HasCurrentFloor() || !save->Floors[save->CurrentFloor]) {
        view.Fail("CurrentFloor", "floor " + std::to_string(save->CurrentFloor) + " of " +
                                      std::to_string(save->Floors.size()) + " is not stored");
    }
    save->PlayerState = ReadPlayer(view.Required("PlayerState"));
    save->TrackerState = ReadTracker(view.Required("TrackerState"));
    const std::int32_t glory = view.Int("gloryLevel");
    // The cast below checks nothing, so the range is tested first. A level added after Final would
    // be refused until this bound moves.
    if (glory < 0 || glory > static_cast<std::int32_t>(GloryLevel::Final)) {
        view.Fail("gloryLevel", "no such glory level " + std::to_string(glory));
    }
    save->gloryLevel = static_cast<GloryLevel>(glory);
    save->AltarsState = ReadAltars(view.Required("AltarsState"));
    return save;
}

GridPos SaveGraphReader::ReadGridPos(Ref ref) {
    const RecordView view(graph_, ref, "GridPos");
    return {view.Int("x"), view.Int("y")};
}

std::array<std::uint64_t, 4> SaveGraphReader::ReadRandom(Ref ref) {
    const RecordView view(graph_, ref, "Random");
    const auto& words = view.Primitives("state", PrimitiveType::UInt64);
    engine::Random::State state{};
    // The count must match before the loop, which indexes the stored words by the size of the
    // generator's state.
    if (words.values.size() != state.size()) {
        view.Fail("state", "a generator state is four words");
    }
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] = std::get<std::uint64_t>(words.values[i]);
    }
    return state;
}

std::vector<std::pair<GridPos, format::Value>> SaveGraphReader::ReadMapEntries(Ref ref,
                                                                               const char* kind) {
    const RecordView view(graph_, ref, kind);
    const auto& keys = view.Elements("keys");
    const auto& values = view.Elements("values");
    // Key i belongs to value i, so lists of unequal length cannot be paired.
    if (keys.size() != values.size()) {
        view.Fail("values", "not as many values as keys");
    }
    std::vector<std::pair<GridPos, format::Value>> entries;
    entries.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The value is handed back undecoded, because each map holds a different kind, and the
        // order of the record is kept.
        entries.emplace_back(ReadGridPos(ElementRef(keys[i], kind)), values[i]);
    }
    return entries;
}

std::shared_ptr<Floor> SaveGraphReader::ReadFloor(Ref ref) {
    const RecordView view(graph_, ref, "Floor");
    if (auto done = Made<Floor>(ref)) {
        return done;
    }
    auto floor = std::make_shared<Floor>();
    // Remembered before its contents are read, so any later reference to this record gives the
    // same floor.
    Remember(ref, floor);
    floor->MaxBound = view.Int("MaxBound");
    // Has to come before ReadGrid, which casts the bound to an unsigned size: a negative one would
    // turn into a huge side.
    if (floor->MaxBound < 0 || floor->MaxBound > kMaxBound) {
        view.Fail("MaxBound", "out of range: " + std::to_string(floor->MaxBound));
    }
    ReadGrid(view.Required("GridEntries"), *floor);
    floor->seed = view.Int("seed");
    floor->PlayerCurrentCoords = ReadGridPos(view.Required("PlayerCurrentCoords"));
    ReadMaps(view, *floor);
    // The altar is optional; a floor without one keeps its pointer empty.
    if (auto altar = view.Object("altar")) {
        floor->altar = ReadAltar(*altar);
    }
    return floor;
}

void SaveGraphReader::ReadGrid(Ref ref, Floor& floor) {
    const auto* grid = std::get_if<format::BinaryArray>(&graph_.At(ref));
    // The grid spans the bound on both sides of the centre: a bound of 21 gives a side of 42 and
    // 1764 cells, and any other count is refused.
    const std::size_t side = 2 * static_cast<std::size_t>(floor.MaxBound);
    if (grid == nullptr || grid->elements.size() != side * side) {
        throw format::FormatError("Floor.GridEntries: not a grid of " + std::to_string(side) +
                                  " by " + std::to_string(side) + " cells");
    }
    floor.GridEntries.reserve(grid->elements.size());
    for (const format::Value& cell : grid->elements) {
        const Ref ref = ElementRef(cell, "Floor.GridEntries");
        // Cells may share one record. Each distinct record is decoded once and its entry reused
        // for every cell that refers to it, on other floors too.
        auto [found, added] = cells_.try_emplace(ref.index);
        if (added) {
            found->second = ReadGridEntry(ref);
        }
        floor.GridEntries.push_back(found->second);
    }
}

GridEntry SaveGraphReader::ReadGridEntry(Ref ref) {
    const RecordView entry(graph_, ref, "GridEntry");
    const std::int32_t type = entry.Int("Type");
    // Altar is taken as the highest cell type, so a type added after it needs this bound moved.
    if (type < 0 || type > static_cast<std::int32_t>(FunctionalType::Altar)) {
        entry.Fail("Type", "no such cell type " + std::to_string(type));
    }
    return GridEntry{static_cast<FunctionalType>(type), entry.Int("FloorTileCode"),
                     entry.Int("FurnitureTileCode"), entry.Bool("Explored")};
}

void SaveGraphReader::ReadMaps(const RecordView& view, Floor& floor) {
    for (auto& [cell, value] : ReadMapEntries(view.Required("Encounters"), "EncounterMap")) {
        floor.Encounters->Set(cell, ReadEncounter(ElementRef(value, "EncounterMap")));
    }
    for (auto& [cell, value] : ReadMapEntries(view.Required("Doors"), "DoorMap")) {
        const RecordView door(graph_, ElementRef(value, "DoorMap"), "Door");
        floor.Doors->Set(cell, Door{door.Bool("open"), door.Bool("locked")});
    }
    for (auto& [cell, value] : ReadMapEntries(view.Required("Treasures"), "TreasureMap")) {
        const RecordView chest(graph_, ElementRef(value, "TreasureMap"), "Treasure");
        const auto cards = chest.Texts("cards");
        // Both cards are taken by index below, so a list of any other length must stop here.
        if (cards.size() != 2) {
            chest.Fail("cards", "a chest offers two cards");
        }
        Treasure treasure(chest.Int("goldPieces"), {cards[0], cards[1]});
        treasure.open = chest.Bool("open");
        floor.Treasures->Set(cell, std::move(treasure));
    }
    for (auto& [cell, value] : ReadMapEntries(view.Required("Buyables"), "TextMap")) {
        floor.Buyables->Set(cell, TextOf(value, "Floor.Buyables"));
    }
    for (auto& [cell, value] : ReadMapEntries(view.Required("Signs"), "TextMap")) {
        floor.Signs->Set(cell, TextOf(value, "Floor.Signs"));
    }
}

// Monsters and groups refer to each other: a monster leads to its group, whose map leads back to
// the same monster. Each is remembered before the other is read, so the way back finds the
// finished or half-filled object instead of recursing forever.
std::shared_ptr<Encounter> SaveGraphReader::ReadEncounter(Ref ref) {
    const RecordView view(graph_, ref, "Encounter");
    if (auto done = Made<Encounter>(ref)) {
        return done;
    }
    // Counted only after the lookup, so a monster already read adds no depth. The count guards the
    // stack against a long chain of different monsters and groups, which remembering alone does
    // not stop.
    const Nesting nesting(depth_);
    auto encounter = std::make_shared<Encounter>(view.Text("EnemyName"),
                                                 ReadGridPos(view.Required("OrigLocation")));
    // Must stand before ReadGroup; a group reached from here would otherwise build this monster a
    // second time.
    Remember(ref, encounter);
    const std::int32_t state = view.Int("State");
    if (state < 0 || state > static_cast<std::int32_t>(MonsterState::Leashed)) {
        view.Fail("State", "no such monster state " + std::to_string(state));
    }
    encounter->State = static_cast<MonsterState>(state);
    encounter->level = view.Int("level");
    if (auto group = view.Object("encounterSet")) {
        encounter->encounterSet = ReadGroup(*group);
    }
    encounter->TurnsStandingStill = view.Int("TurnsStandingStill");
    return encounter;
}

std::shared_ptr<EncounterSet> SaveGraphReader::ReadGroup(Ref ref) {
    const RecordView view(graph_, ref, "EncounterSet");
    if (auto done = Made<EncounterSet>(ref)) {
        return done;
    }
    auto group = std::make_shared<EncounterSet>();
    Remember(ref, group);
    // The group's record is itself the map, with keys and values of its own, so the same reference
    // is passed on.
    for (auto& [cell, value] : ReadMapEntries(ref, "EncounterSet")) {
        group->Set(cell, ReadEncounter(ElementRef(value, "EncounterSet")));
    }
    return group;
}

std::shared_ptr<Altar> SaveGraphReader::ReadAltar(Ref ref) {
    const RecordView view(graph_, ref, "Altar");
    if (auto done = Made<Altar>(ref)) {
        return done;
    }
    auto altar = std::make_shared<Altar>();
    // A floor, the remaining list and the name table may all refer to one altar; remembering it
    // keeps them on one object, so a change such as hasBeenWorshipped shows everywhere.
    Remember(ref, altar);
    altar->filename = view.Text("filename");
    altar->altarName = view.Text("altarName");
    // The effect is run by name from the table of altar effects, so it must name this altar.
    if (view.Text("execute") != altar->altarName) {
        view.Fail("execute", "does not name the altar's own effect");
    }
    altar->altarDescription = view.Text("altarDescription");
    altar->hasBeenWorshipped = view.Bool("hasBeenWorshipped");
    altar->x = view.Int("x");
    altar->y = view.Int("y");
    altar->signX = view.Int("signX");
    altar->signY = view.Int("signY");
    return altar;
}

// Rebuilds the registry from the altars still remaining, the table by name and the generator's
// state, so that later random draws carry on from where the save was made.
std::shared_ptr<Altars> SaveGraphReader::ReadAltars(Ref ref) {
    const RecordView view(graph_, ref, "Altars");
    std::vector<std::shared_ptr<Altar>> remaining;
    for (const format::Value& altar : view.Elements("remainingAltars")) {
        remaining.push_back(ReadAltar(ElementRef(altar, "Altars.remainingAltars")));
    }
    const RecordView byName(graph_, view.Required("ByName"), "AltarsByName");
    const auto names = byName.Texts("keys");
    const auto& values = byName.Elements("values");
    if (names.size() != values.size()) {
        byName.Fail("values", "not as many altars as names");
    }
    std::vector<std::shared_ptr<Altar>> table;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An altar already read for a floor or for the remaining list comes back as that same
        // object.
        table.push_back(ReadAltar(ElementRef(values[i], "Altars.ByName")));
        // The table is handed on without its keys, so each key has to equal the name its altar
        // carries or the lookup by name would change.
        if (table.back()->altarName != names[i]) {
            byName.Fail("keys", "the name " + names[i] + " keys another altar");
        }
    }
    return std::make_shared<Altars>(std::move(remaining), std::move(table),
                                    ReadRandom(view.Required("rnd")));
}

std::shared_ptr<Tracker> SaveGraphReader::ReadTracker(Ref ref) {
    const RecordView view(graph_, ref, "Tracker");
    auto tracker = std::make_shared<Tracker>();
    tracker->Encounters = view.Int("Encounters");
    tracker->TilesWalked = view.Int("TilesWalked");
    return tracker;
}

}  // namespace vf::save
