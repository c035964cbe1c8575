#pragma once
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "dungeon/FunctionalType.h"
#include "format/NrbfGraph.h"

namespace engine {
class Random;
}

namespace vf {

class SaveGame;
struct Floor;
struct Encounter;
class EncounterSet;
struct Altar;
class Altars;
class Player;
class PlayerCards;
class PlayerCard;
class PlayerAction;
class PlayerEffect;
class Tracker;
struct GridPos;
template <class Value>
class OrderedMap;

namespace save {

// Turns a run record into the object graph of the save file. Every record reached from several
// places is written once and referred to after, so sharing survives a round trip; maps are
// written in their walk order; routines are written by the name that finds them again.
class SaveGraphWriter {
  public:
    static format::Graph Write(const SaveGame& save);

  private:
    format::Ref WriteSaveGame(const SaveGame& save);
    format::Value WriteFloor(const Floor* floor);
    format::Ref WriteGrid(const Floor& floor);
    format::Value WriteEncounter(const Encounter* encounter);
    format::Value WriteGroup(const EncounterSet* group);
    format::Value WriteAltar(const Altar* altar);
    format::Value WriteAltars(const Altars* altars);
    format::Ref WriteRandom(const engine::Random& random);
    format::Value WriteTracker(const Tracker* tracker);
    format::Ref WriteGridPos(GridPos cell);
    // A map's keys and values, in walk order; value(v) writes one value.
    template <class Value, class Fn>
    format::Value WriteMap(const OrderedMap<Value>* map, const char* kind, bool textValues,
                           Fn&& value);

    format::Value WritePlayer(const Player* player);
    format::Ref WritePlayerCards(const PlayerCards& deck);
    format::Value WriteCard(const PlayerCard* card);
    format::Value WriteAction(const PlayerAction* action, const std::string& cardName);
    format::Value WritePlayerEffect(const PlayerEffect* effect);
    format::Ref WriteEffectModifiers(const Player& player);
    template <class List, class Fn>
    format::Ref WriteList(const List& list, Fn&& element);
    format::Ref WriteTexts(const std::vector<std::string>& texts);

    // The object already written for this record, if any.
    const format::Ref* Written(const void* record) const;
    // Reserves the object of a record before its members are written, so cycles close on it.
    format::Ref Reserve(const void* record);
    void Fill(format::Ref ref, format::ClassRecord record);

    format::Graph graph_;
    std::unordered_map<const void*, format::Ref> written_;
    // Each distinct cell written so far.
    std::map<std::tuple<FunctionalType, int, int, bool>, format::Ref> cells_;
};

template <class List, class Fn>
format::Ref SaveGraphWriter::WriteList(const List& list, Fn&& element) {
    format::ObjectArray array;
    array.elements.reserve(list.size());
    for (const auto& item : list) {
        array.elements.push_back(element(item));
    }
    return graph_.Add(std::move(array));
}

}  // namespace save
}  // namespace vf
