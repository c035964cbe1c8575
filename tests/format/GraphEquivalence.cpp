/*
 * Compares two graphs by walking them side by side from their roots, ignoring how their objects
 * are numbered. Each pair of references met on the way goes through Pair, which keeps the matching
 * one to one and queues a new pair; Run then takes pairs off the queue and compares the objects,
 * which may reach further references. The first difference found is kept as the result, and an
 * empty string means none was found.
 */
#include "GraphEquivalence.h"

#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace format::testing {

namespace {

class Matcher {
  public:
    Matcher(const Graph& expected, const Graph& actual) : expected_(expected), actual_(actual) {}

    std::string Run() {
        Pair(expected_.Root(), actual_.Root());
        // A pair is queued only when first met, so cycles end, and the explicit stack keeps long
        // chains of objects from using up the call stack.
        while (problem_.empty() && !pending_.empty()) {
            const auto [a, b] = pending_.back();
            pending_.pop_back();
            CompareObjects(expected_.At(a), actual_.At(b), a.index);
        }
        return problem_;
    }

  private:
    // A comparison may go on after a failure, so later messages must not replace the first one.
    void Fail(std::string what) {
        if (problem_.empty()) {
            problem_ = std::move(what);
        }
    }

    // Both directions are needed. If expected objects 1 and 2 both meet actual object 5, reverse_
    // still holds 5 to 1 and the second call reports a merge. If expected object 1 meets 5 and
    // later 6, pairs_ still holds 1 to 5 and the call reports a lost share. emplace leaves an
    // existing entry alone, which is what makes the earlier partner visible here.
    void Pair(Ref a, Ref b) {
        const auto [found, isNew] = pairs_.emplace(a.index, b.index);
        const auto [back, isNewBack] = reverse_.emplace(b.index, a.index);
        if (back->second != a.index) {
            Fail(fmt::format("objects {} and {} became one object", back->second, a.index));
        } else if (isNew) {
            pending_.emplace_back(a, b);
        } else if (found->second != b.index) {
            Fail(fmt::format("object {} is no longer one shared object", a.index));
        }
    }

    void CompareValues(const Value& a, const Value& b, const std::string& where) {
        if (a.index() != b.index()) {
            Fail(fmt::format("{}: different kinds of value", where));
        } else if (const auto* ref = std::get_if<Ref>(&a)) {
            // Reference numbers may differ between the graphs, so they are paired and not
            // compared. The index check above guarantees that b holds a Ref too.
            Pair(*ref, std::get<Ref>(b));
        } else if (!(a == b)) {
            Fail(fmt::format("{}: different values", where));
        }
    }

    void CompareElements(const std::vector<Value>& a, const std::vector<Value>& b,
                         std::size_t index) {
        if (a.size() != b.size()) {
            Fail(fmt::format("array {}: {} elements become {}", index, a.size(), b.size()));
            return;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            CompareValues(a[i], b[i], fmt::format("array {} element {}", index, i));
        }
    }

    void Compare(const ClassRecord& a, const ClassRecord& b, std::size_t index) {
        if (a.name != b.name || a.library != b.library || a.members.size() != b.members.size()) {
            Fail(fmt::format("class {} ({}) differs in name, library or member count", index,
                             a.name));
            // Leaving here matters: the loop below indexes b.members by the size of a.members.
            return;
        }
        for (std::size_t i = 0; i < a.members.size(); ++i) {
            const Member& x = a.members[i];
            const Member& y = b.members[i];
            if (x.name != y.name || !(x.type == y.type)) {
                Fail(fmt::format("{}.{}: name or type differs", a.name, x.name));
            }
            CompareValues(x.value, y.value, a.name + "." + x.name);
        }
    }
    void Compare(const PrimitiveArray& a, const PrimitiveArray& b, std::size_t index) {
        if (a.type != b.type || a.values != b.values) {
            Fail(fmt::format("primitive array {} differs", index));
        }
    }
    void Compare(const ObjectArray& a, const ObjectArray& b, std::size_t index) {
        if (a.stringsOnly != b.stringsOnly) {
            Fail(fmt::format("array {} changed between strings and objects", index));
        }
        CompareElements(a.elements, b.elements, index);
    }
    void Compare(const BinaryArray& a, const BinaryArray& b, std::size_t index) {
        if (a.layout != b.layout || a.lengths != b.lengths || a.lowerBounds != b.lowerBounds ||
            !(a.element == b.element)) {
            Fail(fmt::format("array {} differs in shape or element type", index));
        }
        CompareElements(a.elements, b.elements, index);
    }

    void CompareObjects(const Object& a, const Object& b, std::size_t index) {
        if (a.index() != b.index()) {
            Fail(fmt::format("object {} changed kind", index));
            return;
        }
        // The kinds are equal at this point, so std::get cannot throw, and the type T picks the
        // matching Compare overload.
        std::visit([&]<class T>(const T& x) { Compare(x, std::get<T>(b), index); }, a);
    }

    // Held by reference, so both graphs must outlive the matcher.
    const Graph& expected_;
    const Graph& actual_;
    std::unordered_map<std::size_t, std::size_t> pairs_;
    std::unordered_map<std::size_t, std::size_t> reverse_;
    std::vector<std::pair<Ref, Ref>> pending_;
    std::string problem_;
};

}  // namespace

std::string DifferenceBetween(const Graph& expected, const Graph& actual) {
    return Matcher(expected, actual).Run();
}

}  // namespace format::testing
