/*
 * Turns a group's weak references into owning pointers, in map order. Expired members are skipped
 * but their entries stay in the map.
 */
#include "dungeon/Encounter.h"

namespace vf {

std::vector<std::shared_ptr<Encounter>> EncounterSet::Members() const {
    std::vector<std::shared_ptr<Encounter>> members;
    ForEach([&](GridPos, const std::weak_ptr<Encounter>& member) {
        if (auto alive = member.lock()) {
            members.push_back(std::move(alive));
        }
    });
    return members;
}

}  // namespace vf
