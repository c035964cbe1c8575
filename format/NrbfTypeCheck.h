#pragma once
#include <string>

#include "format/NrbfGraph.h"

namespace format {

// Why a value cannot stand where the given type is declared; empty when it can. The writer
// and the reader apply the same rules, so what one accepts the other does too.
std::string MismatchOf(const TypeInfo& type, const Value& value, const Graph& graph);

}  // namespace format
