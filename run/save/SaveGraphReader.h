#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dungeon/GridEntry.h"
#include "format/NrbfGraph.h"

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

namespace save {

// Rebuilds a run record from the object graph of a save file. Objects reached from several
// places come back as one record; routines are found again by the names they were written
// under. Anything that does not fit throws FormatError naming the record and member.
class SaveGraphReader {
  public:
    static std::shared_ptr<SaveGame> Read(const format::Graph& graph);

  private:
    explicit SaveGraphReader(const format::Graph& graph) : graph_(graph) {}

    std::shared_ptr<SaveGame> ReadSaveGame(format::Ref ref);
    std::shared_ptr<Floor> ReadFloor(format::Ref ref);
    void ReadGrid(format::Ref ref, Floor& floor);
    GridEntry ReadGridEntry(format::Ref ref);
    void ReadMaps(const class RecordView& view, Floor& floor);
    std::shared_ptr<Encounter> ReadEncounter(format::Ref ref);
    std::shared_ptr<EncounterSet> ReadGroup(format::Ref ref);
    std::shared_ptr<Altar> ReadAltar(format::Ref ref);
    std::shared_ptr<Altars> ReadAltars(format::Ref ref);
    std::shared_ptr<Tracker> ReadTracker(format::Ref ref);
    GridPos ReadGridPos(format::Ref ref);
    std::array<std::uint64_t, 4> ReadRandom(format::Ref ref);
    // A map's key and value arrays, paired in walk order.
    std::vector<std::pair<GridPos, format::Value>> ReadMapEntries(format::Ref ref,
                                                                  const char* kind);

    std::shared_ptr<Player> ReadPlayer(format::Ref ref);
    void ReadPlayerCards(format::Ref ref, PlayerCards& deck);
    std::vector<std::shared_ptr<PlayerCard>> ReadCards(const class RecordView& view,
                                                       const char* member);
    std::shared_ptr<PlayerCard> ReadCard(format::Ref ref);
    std::shared_ptr<PlayerAction> ReadAction(format::Ref ref);
    std::shared_ptr<PlayerEffect> ReadPlayerEffect(format::Ref ref);
    std::vector<std::shared_ptr<PlayerEffect>> ReadPlayerEffects(const class RecordView& view,
                                                                 const char* member);

    // The record already made for this object, if any.
    template <class T>
    std::shared_ptr<T> Made(format::Ref ref) const;
    template <class T>
    void Remember(format::Ref ref, const std::shared_ptr<T>& record);

    // Counts how deeply records that refer to records of their own kind are being read, so a
    // forged chain of them fails instead of exhausting the stack.
    class Nesting {
      public:
        explicit Nesting(int& depth);
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

      private:
        int& depth_;
    };

    const format::Graph& graph_;
    int depth_ = 0;
    std::unordered_map<std::size_t, std::shared_ptr<void>> made_;
    // Cells read so far, by object; equal cells are written once.
    std::unordered_map<std::size_t, GridEntry> cells_;
    // The library cards of a fresh deck, whose rules the saved cards refer to by card name.
    std::vector<std::shared_ptr<PlayerCard>> routines_;
};

template <class T>
std::shared_ptr<T> SaveGraphReader::Made(format::Ref ref) const {
    const auto it = made_.find(ref.index);
    return it == made_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
}

template <class T>
void SaveGraphReader::Remember(format::Ref ref, const std::shared_ptr<T>& record) {
    made_.emplace(ref.index, record);
}

}  // namespace save
}  // namespace vf
