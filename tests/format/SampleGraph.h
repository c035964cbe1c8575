#pragma once
#include <string>

#include "format/NrbfGraph.h"

namespace format::testing {

inline const std::string kSampleLibrary =
    "Vellumfall.Sample, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A small graph touching every record kind the writer produces: nested classes, a class of the
// system library, one object reached from two places, strings (one repeated), boxed
// primitives, primitive, object and string arrays, a two-dimensional array of class records,
// runs of nulls, and a jagged array.
Graph SampleGraph();

// A graph the size of a run of the given number of floors: per floor a 42 by 42 grid of
// four-member entries and 200 small records (100 monsters, each with its own position), the
// monsters reached both from the floor's list and from a group list.
Graph RunLikeGraph(int floors);

// A class record of the sample library; members are added by the caller.
ClassRecord SampleClass(const std::string& name);
Member IntMember(const std::string& name, std::int32_t value);

}  // namespace format::testing
