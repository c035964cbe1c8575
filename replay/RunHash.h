#pragma once
#include <cstdint>
#include <span>

namespace vf {
class SaveGame;
}

namespace vf::replay {

// 64-bit FNV-1a of the run's object graph as the save file holds it (before the cipher): two
// runs that hash alike have the same floors, monsters, hero, deck, altars and generators.
std::uint64_t HashRun(const SaveGame& run);
// The same from the graph's bytes, when they are at hand.
std::uint64_t HashGraph(std::span<const std::uint8_t> graph);

}  // namespace vf::replay
