/*
 * Walks a run from its SaveGame down and adds one graph object per record, with members pointing
 * at each other by Ref. Methods for records that can be shared follow one pattern: a null pointer
 * becomes an empty value, a record found by Written becomes a reference to its object, and
 * otherwise Reserve claims an object, the members are written, and Fill stores them. The state
 * shared along the way is graph_, the address table written_ and the cell table cells_. Member
 * names and kinds have to match what SaveGraphReader asks for.
 */
#include "run/save/SaveGraphWriter.h"

#include "content/Altars.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "run/SaveGame.h"
#include "run/save/SaveMembers.h"

namespace vf::save {

using format::ClassRecord;
using format::PrimitiveType;
using format::Ref;
using format::Value;

// One writer serves one save, since its tables hold references into its own graph. Records are
// recognized by address, so the run must not change or release any of them during the call. The
// explicit move is needed because a returned member is not moved by itself.
format::Graph SaveGraphWriter::Write(const SaveGame& save) {
    SaveGraphWriter writer;
    writer.graph_.SetRoot(writer.WriteSaveGame(save));
    return std::move(writer.graph_);
}

// The pointer leads into written_. Elements of an unordered_map stay in place when it grows, but
// callers still copy the Ref out at once.
const Ref* SaveGraphWriter::Written(const void* record) const {
    const auto it = written_.find(record);
    return it == written_.end() ? nullptr : &it->second;
}

// Adds an empty class record as a placeholder. Callers with shared records ask Written first:
// emplace keeps an existing entry, so a second Reserve for the same address would add another
// object that later lookups do not find.
Ref SaveGraphWriter::Reserve(const void* record) {
    const Ref ref = graph_.Add(ClassRecord{});
    written_.emplace(record, ref);
    return ref;
}

// Replaces the whole placeholder. A reserved object that is never filled would stay in the graph
// as a record with no name and no members.
void SaveGraphWriter::Fill(Ref ref, ClassRecord record) {
    graph_.At(ref) = std::move(record);
}

// The root object is reserved first, then the floors are written, then the rest. Items in a braced
// list are evaluated from left to right, so the objects of the player, tracker and altars are
// added in that order.
Ref SaveGraphWriter::WriteSaveGame(const SaveGame& save) {
    const Ref ref = Reserve(&save);
    const Ref floors =
        WriteList(save.Floors, [this](const auto& f) { return WriteFloor(f.get()); });
    ClassRecord record{ClassName("SaveGame"), kLibrary, {}};
    record.members = {
        ArrayMember("Floors", floors),
        IntMember("CurrentFloor", save.CurrentFloor),
        ObjectMember("PlayerState", "Player", WritePlayer(save.PlayerState.get())),
        ObjectMember("TrackerState", "Tracker", WriteTracker(save.TrackerState.get())),
        IntMember("gloryLevel", static_cast<std::int32_t>(save.gloryLevel)),
        ObjectMember("AltarsState", "Altars", WriteAltars(save.AltarsState.get()))};
    Fill(ref, std::move(record));
    return ref;
}

// The leading true marks an array of strings, as textValues does in WriteMap.
Ref SaveGraphWriter::WriteTexts(const std::vector<std::string>& texts) {
    return graph_.Add(format::ObjectArray{true, {texts.begin(), texts.end()}});
}

Ref SaveGraphWriter::WriteGridPos(GridPos cell) {
    return graph_.Add(ClassRecord{
        ClassName("GridPos"), kLibrary, {IntMember("x", cell.x), IntMember("y", cell.y)}});
}

// Writes a map as two parallel arrays: the value at cell (3, 5), if walked first, is values[0] and
// its GridPos is keys[0]. The map is reserved before the walk because values may lead back to it,
// as an encounter does to its set. When textValues is true, value must return strings, since the
// array and its member are then typed as string arrays.
template <class MapValue, class Fn>
Value SaveGraphWriter::WriteMap(const OrderedMap<MapValue>* map, const char* kind, bool textValues,
                                Fn&& value) {
    if (map == nullptr) {
        return {};
    }
    if (const Ref* done = Written(map)) {
        return *done;
    }
    const Ref ref = Reserve(map);
    format::ObjectArray keys;
    format::ObjectArray values{textValues, {}};
    map->ForEach([&](GridPos cell, const MapValue& entry) {
        keys.elements.push_back(WriteGridPos(cell));
        values.elements.push_back(value(entry));
    });
    const Ref keyArray = graph_.Add(std::move(keys));
    const Ref valueArray = graph_.Add(std::move(values));
    Fill(ref, ClassRecord{ClassName(kind),
                          kLibrary,
                          {ArrayMember("keys", keyArray),
                           textValues ? StringArrayMember("values", valueArray)
                                      : ArrayMember("values", valueArray)}});
    return ref;
}

// Encounters go through WriteEncounter and are shared by address. Doors and treasures are plain
// map entries, so each one gets an object of its own.
Value SaveGraphWriter::WriteFloor(const Floor* floor) {
    if (floor == nullptr) {
        return {};
    }
    if (const Ref* done = Written(floor)) {
        return *done;
    }
    const Ref ref = Reserve(floor);
    const Ref grid = WriteGrid(*floor);
    auto encounter = [this](const std::shared_ptr<Encounter>& e) {
        return WriteEncounter(e.get());
    };
    auto door = [this](const Door& d) -> Value {
        return graph_.Add(
            ClassRecord{ClassName("Door"),
                        kLibrary,
                        {BoolMember("open", d.open), BoolMember("locked", d.locked)}});
    };
    auto treasure = [this](const Treasure& t) -> Value {
        const Ref cards = WriteTexts({t.cards.begin(), t.cards.end()});
        return graph_.Add(
            ClassRecord{ClassName("Treasure"),
                        kLibrary,
                        {BoolMember("open", t.open), IntMember("goldPieces", t.goldPieces),
                         StringArrayMember("cards", cards)}});
    };
    auto text = [](const std::string& t) -> Value { return t; };
    ClassRecord record{ClassName("Floor"), kLibrary, {}};
    record.members = {
        {"GridEntries", format::TypeInfo::Of(format::BinaryType::ObjectArray), grid},
        IntMember("MaxBound", floor->MaxBound),
        IntMember("seed", floor->seed),
        ObjectMember("PlayerCurrentCoords", "GridPos", WriteGridPos(floor->PlayerCurrentCoords)),
        ObjectMember("Encounters", "EncounterMap",
                     WriteMap(floor->Encounters.get(), "EncounterMap", false, encounter)),
        ObjectMember("Doors", "DoorMap", WriteMap(floor->Doors.get(), "DoorMap", false, door)),
        ObjectMember("Treasures", "TreasureMap",
                     WriteMap(floor->Treasures.get(), "TreasureMap", false, treasure)),
        ObjectMember("Buyables", "TextMap", WriteMap(floor->Buyables.get(), "TextMap", true, text)),
        ObjectMember("Signs", "TextMap", WriteMap(floor->Signs.get(), "TextMap", true, text)),
        ObjectMember("altar", "Altar", WriteAltar(floor->altar.get()))};
    Fill(ref, std::move(record));
    return ref;
}

// Cells are plain values and most are alike, so equal cells are written once and referred to
// wherever they occur again: a floor of 1,764 cells holds a few dozen distinct ones.
Ref SaveGraphWriter::WriteGrid(const Floor& floor) {
    // The grid is square, with sides of twice MaxBound: a MaxBound of 21 gives 42, and 42 * 42 is
    // 1,764 cells.
    const std::int32_t side = 2 * floor.MaxBound;
    format::BinaryArray grid{
        format::BinaryArrayType::Rectangular, {side, side}, {}, ClassType("GridEntry"), {}};
    grid.elements.reserve(floor.GridEntries.size());
    for (const GridEntry& entry : floor.GridEntries) {
        // The key holds every field that is written below. A new saved field must be added here
        // too, or cells that differ only in it would collapse into one. The table lasts for the
        // whole save, so floors share cells with each other.
        const auto key =
            std::tuple(entry.Type, entry.FloorTileCode, entry.FurnitureTileCode, entry.Explored);
        // try_emplace puts in an empty Ref for a new key, which is replaced right away. For a
        // known key it leaves the Ref as it is, and only the reference is repeated.
        auto [found, added] = cells_.try_emplace(key);
        if (added) {
            found->second =
                graph_.Add(ClassRecord{ClassName("GridEntry"),
                                       kLibrary,
                                       {IntMember("Type", static_cast<std::int32_t>(entry.Type)),
                                        IntMember("FloorTileCode", entry.FloorTileCode),
                                        IntMember("FurnitureTileCode", entry.FurnitureTileCode),
                                        BoolMember("Explored", entry.Explored)}});
        }
        grid.elements.push_back(found->second);
    }
    // A cell count that does not fit the square is written as a flat array of its real length: 100
    // cells with a MaxBound of 21 get the single length 100. The cast makes the product a size_t,
    // so it does not overflow as a 32-bit int.
    if (grid.elements.size() != static_cast<std::size_t>(side) * side) {
        grid.lengths = {static_cast<std::int32_t>(grid.elements.size())};
        grid.layout = format::BinaryArrayType::Single;
    }
    return graph_.Add(std::move(grid));
}

// An encounter refers to its set and the set's entries refer back to encounters. The early Reserve
// closes that loop: coming back here finds the reference and stops.
Value SaveGraphWriter::WriteEncounter(const Encounter* encounter) {
    if (encounter == nullptr) {
        return {};
    }
    if (const Ref* done = Written(encounter)) {
        return *done;
    }
    const Ref ref = Reserve(encounter);
    ClassRecord record{ClassName("Encounter"), kLibrary, {}};
    record.members = {
        TextMember("EnemyName", encounter->EnemyName),
        IntMember("State", static_cast<std::int32_t>(encounter->State)),
        ObjectMember("OrigLocation", "GridPos", WriteGridPos(encounter->OrigLocation)),
        IntMember("level", encounter->level),
        ObjectMember("encounterSet", "EncounterSet", WriteGroup(encounter->encounterSet.get())),
        IntMember("TurnsStandingStill", encounter->TurnsStandingStill)};
    Fill(ref, std::move(record));
    return ref;
}

Value SaveGraphWriter::WriteGroup(const EncounterSet* group) {
    // Members are held weakly. One that no longer exists locks to null and is written as an empty
    // value, which keeps the keys and values paired. The locked pointer lives until WriteEncounter
    // returns.
    return WriteMap(group, "EncounterSet", false, [this](const std::weak_ptr<Encounter>& member) {
        return WriteEncounter(member.lock().get());
    });
}

Value SaveGraphWriter::WriteAltar(const Altar* altar) {
    if (altar == nullptr) {
        return {};
    }
    if (const Ref* done = Written(altar)) {
        return *done;
    }
    const Ref ref = Reserve(altar);
    // The altar's effect is found again by the altar's name in the table of altar effects.
    Fill(ref, ClassRecord{
                  ClassName("Altar"),
                  kLibrary,
                  {TextMember("execute", altar->altarName), TextMember("filename", altar->filename),
                   TextMember("altarName", altar->altarName),
                   TextMember("altarDescription", altar->altarDescription),
                   BoolMember("hasBeenWorshipped", altar->hasBeenWorshipped),
                   IntMember("x", altar->x), IntMember("y", altar->y),
                   IntMember("signX", altar->signX), IntMember("signY", altar->signY)}});
    return ref;
}

// An altar that is in remainingAltars, in ByName and on a floor becomes one object through
// WriteAltar. The name keys and the values come from two walks of the same ByName list, so their
// positions match. Its entries must not be null, as the names are read through them directly.
Value SaveGraphWriter::WriteAltars(const Altars* altars) {
    if (altars == nullptr) {
        return {};
    }
    const Ref ref = Reserve(altars);
    auto altar = [this](const std::shared_ptr<Altar>& a) { return WriteAltar(a.get()); };
    const Ref remaining = WriteList(altars->remainingAltars(), altar);
    std::vector<std::string> names;
    for (const auto& entry : altars->ByName()) {
        names.push_back(entry->altarName);
    }
    const Ref byName =
        graph_.Add(ClassRecord{ClassName("AltarsByName"),
                               kLibrary,
                               {StringArrayMember("keys", WriteTexts(names)),
                                ArrayMember("values", WriteList(altars->ByName(), altar))}});
    Fill(ref, ClassRecord{ClassName("Altars"),
                          kLibrary,
                          {ArrayMember("remainingAltars", remaining),
                           ObjectMember("ByName", "AltarsByName", byName),
                           ObjectMember("rnd", "Random", WriteRandom(altars->rnd()))}});
    return ref;
}

// Saves the generator's state words, so the restored run continues the same sequence. The reader
// takes them back as four 64-bit values.
Ref SaveGraphWriter::WriteRandom(const engine::Random& random) {
    const engine::Random::State state = random.GetState();
    const Ref words =
        graph_.Add(format::PrimitiveArray{PrimitiveType::UInt64, {state.begin(), state.end()}});
    return graph_.Add(ClassRecord{ClassName("Random"),
                                  kLibrary,
                                  {PrimitiveArrayMember("state", PrimitiveType::UInt64, words)}});
}

// Needs no Reserve: its members are plain numbers, so nothing can refer back to it, and
// WriteSaveGame asks for it once.
Value SaveGraphWriter::WriteTracker(const Tracker* tracker) {
    if (tracker == nullptr) {
        return {};
    }
    return graph_.Add(ClassRecord{ClassName("Tracker"),
                                  kLibrary,
                                  {IntMember("Encounters", tracker->Encounters),
                                   IntMember("TilesWalked", tracker->TilesWalked)}});
}

}  // namespace vf::save
