/*
 * Looks up class members by a linear scan in which the first match wins, and appends objects,
 * handing back the index of each as its Ref.
 */
#include "format/NrbfGraph.h"

namespace format {

const Member* ClassRecord::Find(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) {
            return &member;
        }
    }
    return nullptr;
}

Ref Graph::Add(Object object) {
    objects_.push_back(std::move(object));
    return Ref{objects_.size() - 1};
}

}  // namespace format
