#pragma once
#include <cstdint>
#include <string>

#include "platform/headless/Driver.h"

namespace vf {

// How many characters of an offending value an error answer quotes at most.
constexpr std::size_t QuotedValueLimit = 80;

// The value as an error answer quotes it: its JSON text, cut after QuotedValueLimit characters.
std::string Quote(const Driver::Json& value);
// A DriverError naming the field, the value it was given and what it must be.
DriverError BadArgument(const std::string& field, const Driver::Json& value,
                        const std::string& mustBe);

// Whether the value is a JSON integer from low to high, judged without wrapping any value.
bool IsWholeWithin(const Driver::Json& value, std::int64_t low, std::int64_t high);
// A whole-number argument from low to high; the fallback when absent.
std::int64_t WholeArgument(const Driver::Json& args, const std::string& key, std::int64_t low,
                           std::int64_t high, std::int64_t fallback);
// A number argument from low to high that must be given.
double NumberArgument(const Driver::Json& args, const std::string& key, double low, double high);
// A true-or-false argument; the fallback when absent.
bool BoolArgument(const Driver::Json& args, const std::string& key, bool fallback);
// A text argument that must be given.
std::string TextArgument(const Driver::Json& args, const std::string& key,
                         const std::string& mustBe);

}  // namespace vf
