/*
 * Reduces a graph to a few totals by walking it from the root. Visit sorts each value: nulls and
 * strings are counted, integers are summed, and a reference is queued the first time its object is
 * seen. Run takes queued objects and hands them to the Count overload for their kind, which visits
 * the values inside.
 */
#include "GraphSummary.h"

#include <unordered_set>
#include <vector>

#include <fmt/format.h>

namespace format::testing {

namespace {

class Walker {
  public:
    explicit Walker(const Graph& graph) : graph_(graph) {}

    GraphSummary Run() {
        Visit(Value{graph_.Root()});
        while (!pending_.empty()) {
            const Ref ref = pending_.back();
            pending_.pop_back();
            std::visit([&](const auto& object) { Count(object); }, graph_.At(ref));
        }
        return summary_;
    }

  private:
    void Count(const ClassRecord& record) {
        ++summary_.classes;
        summary_.members += record.members.size();
        for (const Member& member : record.members) {
            Visit(member.value);
        }
    }
    // Primitive elements are not counted one by one; only the integral ones leave a trace, through
    // the sum.
    void Count(const PrimitiveArray& array) {
        ++summary_.arrays;
        for (const Primitive& value : array.values) {
            AddInteger(value);
        }
    }
    void Count(const ObjectArray& array) { CountElements(array.elements); }
    void Count(const BinaryArray& array) { CountElements(array.elements); }

    void CountElements(const std::vector<Value>& elements) {
        ++summary_.arrays;
        for (const Value& element : elements) {
            Visit(element);
        }
    }

    void Visit(const Value& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            ++summary_.nulls;
        } else if (std::holds_alternative<std::string>(value)) {
            ++summary_.strings;
        } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // insert reports false for an object already seen, so a shared object counts once and
            // a cycle ends.
            AddInteger(*primitive);
        } else if (seen_.insert(std::get<Ref>(value).index).second) {
            pending_.push_back(std::get<Ref>(value));
        }
    }

    // The sum is made in unsigned arithmetic because signed overflow is undefined. A negative
    // value still works: -1 becomes 2^64 - 1, and adding it to 5 wraps to 4. Booleans,
    // floating-point values and class types such as Decimal add nothing.
    void AddInteger(const Primitive& value) {
        std::visit(
            [&]<class T>(const T& v) {
                if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                    summary_.integers =
                        static_cast<std::int64_t>(static_cast<std::uint64_t>(summary_.integers) +
                                                  static_cast<std::uint64_t>(v));
                }
            },
            value);
    }

    const Graph& graph_;
    GraphSummary summary_;
    std::unordered_set<std::size_t> seen_;
    std::vector<Ref> pending_;
};

}  // namespace

// One name and number per line with a closing newline; a new field here also changes the text the
// independent reader has to print.
std::string GraphSummary::Text() const {
    return fmt::format("classes {}\nmembers {}\narrays {}\nstrings {}\nnulls {}\nintegers {}\n",
                       classes, members, arrays, strings, nulls, integers);
}

GraphSummary Summarise(const Graph& graph) {
    return Walker(graph).Run();
}

}  // namespace format::testing
