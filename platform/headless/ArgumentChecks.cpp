/*
 * Checks the fields of a JSON arguments object and reports a bad one as a DriverError that names
 * the field, quotes its value and says what it must be. A missing key gives the fallback in
 * WholeArgument and BoolArgument but throws in NumberArgument and TextArgument; a present value of
 * the wrong kind throws in all four. Quote shortens the value, so a huge argument doesn't make a
 * huge message.
 */
#include "platform/headless/ArgumentChecks.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace vf {

namespace {

using Json = Driver::Json;

// Invalid UTF-8 is replaced; by default the library would throw its own exception while the error
// message is being built.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The value's JSON text, written without recursion until it passes limit characters: a value
// nested a hundred thousand levels deep is quoted as easily as a flat one.
std::string DumpAtMost(const Json& value, std::size_t limit) {
    // One entry per container being written, with the child to write next. This stack takes the
    // place of recursion.
    struct Open {
        const Json* container;
        Json::const_iterator next;
    };
    std::string text;
    std::vector<Open> open;
    const auto begin = [&](const Json& item) {
        if (item.is_structured() && !item.empty()) {
            text += item.is_array() ? '[' : '{';
            open.push_back({&item, item.cbegin()});
        } else {
            text += Dump(item);
        }
    };
    begin(value);
    // The length is checked between steps, so the text can end past the limit, with its brackets
    // still open; Quote cuts it.
    while (!open.empty() && text.size() <= limit) {
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            text += top.container->is_array() ? ']' : '}';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) {
            text += ',';
        }
        // The iterator moves on before begin is called, since begin may grow the vector and leave
        // top dangling. For {"a":[1,2]} the steps add {, then "a":[, then 1, then ,2 and the
        // closing brackets.
        const auto item = top.next++;
        if (top.container->is_object()) {
            text += Dump(Json(item.key())) + ':';
        }
        begin(*item);
    }
    return text;
}

std::string NumberText(double number) {
    std::ostringstream text;
    // A stream writes 1 and 0.5, where std::to_string would write 1.000000 and 0.500000.
    text << number;
    return text.str();
}

}  // namespace

bool IsWholeWithin(const Json& value, std::int64_t low, std::int64_t high) {
    // A number written as 5.0 is stored as floating point and is refused.
    if (!value.is_number_integer()) {
        return false;
    }
    if (value.is_number_unsigned()) {
        // Compared as unsigned, because 18446744073709551615 read as a signed number would become
        // -1 and pass a range that includes -1. The bounds are cast only once they are known not
        // to be negative.
        const auto number = value.get<std::uint64_t>();
        return high >= 0 && number <= static_cast<std::uint64_t>(high) &&
               (low <= 0 || number >= static_cast<std::uint64_t>(low));
    }
    const auto number = value.get<std::int64_t>();
    return number >= low && number <= high;
}

std::string Quote(const Json& value) {
    auto text = DumpAtMost(value, QuotedValueLimit);
    if (text.size() <= QuotedValueLimit) {
        return text;
    }
    // The byte at cut is the first one dropped. If it continues a character, the cut moves back to
    // that character's first byte, so the whole character goes.
    std::size_t cut = QuotedValueLimit;
    // Never split a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + "...";
}

DriverError BadArgument(const std::string& field, const Json& value, const std::string& mustBe) {
    return DriverError("\"" + field + "\" is " + Quote(value) + "; it must be " + mustBe);
}

std::int64_t WholeArgument(const Json& args, const std::string& key, std::int64_t low,
                           std::int64_t high, std::int64_t fallback) {
    const auto it = args.find(key);
    if (it == args.end()) {
        return fallback;
    }
    if (!IsWholeWithin(*it, low, high)) {
        throw BadArgument(
            key, *it, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return it->get<std::int64_t>();
}

double NumberArgument(const Json& args, const std::string& key, double low, double high) {
    const auto it = args.find(key);
    const std::string mustBe = "a number from " + NumberText(low) + " to " + NumberText(high);
    if (it == args.end()) {
        throw DriverError("\"" + key + "\" is missing; it must be " + mustBe);
    }
    // A value that is not a number becomes NaN, which fails both comparisons. The negated test
    // therefore catches it too; number < low || number > high would let it through.
    const double number = it->is_number() ? it->get<double>() : NAN;
    if (!(number >= low && number <= high)) {
        throw BadArgument(key, *it, mustBe);
    }
    return number;
}

std::string TextArgument(const Json& args, const std::string& key, const std::string& mustBe) {
    const auto it = args.find(key);
    if (it == args.end()) {
        throw DriverError("\"" + key + "\" is missing; it must be " + mustBe);
    }
    if (!it->is_string()) {
        throw BadArgument(key, *it, mustBe);
    }
    return it->get<std::string>();
}

bool BoolArgument(const Driver::Json& args, const std::string& key, bool fallback) {
    const auto it = args.find(key);
    if (it == args.end()) {
        return fallback;
    }
    // Numbers and text such as 1 or "true" are refused, not converted.
    if (!it->is_boolean()) {
        throw BadArgument(key, *it, "true or false");
    }
    return it->get<bool>();
}

}  // namespace vf
