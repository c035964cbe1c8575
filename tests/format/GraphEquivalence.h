#pragma once
#include <string>

#include "format/NrbfGraph.h"

namespace format::testing {

// Why two graphs differ, or empty when they are the same up to the numbering of their objects:
// equal records and values, and an object shared in one is shared in the other.
std::string DifferenceBetween(const Graph& expected, const Graph& actual);

}  // namespace format::testing
