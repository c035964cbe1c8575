#pragma once
#include <cstdint>
#include <string>

#include "format/NrbfGraph.h"

namespace format::testing {

// Counts over everything reachable from the root, each object visited once. Two readers that
// agree on it agree on the objects, their sharing and their values; the independent reader
// prints the same text.
struct GraphSummary {
    std::size_t classes = 0;
    std::size_t members = 0;
    std::size_t arrays = 0;
    std::size_t strings = 0;
    std::size_t nulls = 0;
    std::int64_t integers = 0;  // sum of every integral value, wrapping

    std::string Text() const;
    bool operator==(const GraphSummary&) const = default;
};

GraphSummary Summarise(const Graph& graph);

}  // namespace format::testing
